// XPM files read for the toolkit's XPM decoder by the program's own reader of
// their strings: what the toolkit's reader took, and what it read past its
// buffer or took seconds over.

#include "pictures/PictureDecoders.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/mstream.h>

#include <string>
#include <vector>

namespace
{
const std::string xpmStart = "/* XPM */\nstatic const char *picture[] = {\n";
const std::string twoColours = "\"2 1 2 1\",\n\"/ c #FF0000\",\n\"* c #0000FF\",\n";

wxImage Decoded(const std::string& bytes)
{
    RegisterPictureDecoders();
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return wxImage(in, wxBITMAP_TYPE_ANY);
}
}

TEST(XpmImageHandlerTest, ReadsThePictureOutsideCommentsAndOpenEnds)
{
    std::string manyComments = xpmStart;
    for (int i = 0; i < 300000; ++i)
        manyComments += "/**/ ";
    manyComments += twoColours + "\"/*\"\n};\n";
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        // The row "/*" is two pixels, not a comment.
        {"rowThatLooksLikeAComment", xpmStart + twoColours + "/* the row: */ \"/*\"\n};\n"},
        {"commentsBetweenLines", xpmStart + "/* size */" + twoColours + "/* pixels */\n\"/*\"};"},
        {"threeHundredThousandComments", manyComments},
        {"stringLeftOpenAtTheEnd", xpmStart + twoColours + "\"/*\"\n};\n\"more"},
        {"commentLeftOpenAtTheEnd", xpmStart + twoColours + "\"/*\"\n}; /* more"},
        {"linesInOneString", xpmStart + "\"2 1 2 1\n/ c #FF0000\n* c #0000FF\n/*\"};"},
        {"quoteInACharacterConstant", xpmStart + "'\"', " + twoColours + "\"/*\"};"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const wxImage image = Decoded(c.bytes);
        ASSERT_TRUE(image.IsOk());
        EXPECT_TRUE(log.Errors().empty());
        EXPECT_EQ(image.GetSize(), wxSize(2, 1));
        EXPECT_EQ(image.GetRed(0, 0), 255);
        EXPECT_EQ(image.GetBlue(1, 0), 255);
    }
}

TEST(XpmImageHandlerTest, PictureCutShortIsRefusedByTheDecoder)
{
    LogCapture log;
    const wxImage image = Decoded(xpmStart + twoColours + "\"/*");
    EXPECT_FALSE(image.IsOk());
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_EQ(log.Errors()[0], "XPM: truncated image data at line 3!");
}

// The decoder keys its colours by their first characters, and asserts that
// it found as many as the header says: a key defined twice is refused first.
// Keys that differ only past the characters of a pixel are one key too.
TEST(XpmImageHandlerTest, ColourDefinedTwiceIsRefused)
{
    const struct
    {
        const char* name;
        std::string colours;
    } cases[] = {
        {"sameKey", "\"2 1 2 1\",\n\"/ c #FF0000\",\n\"/ c #0000FF\",\n"},
        {"sameFirstCharacters", "\"2 1 2 1\",\n\"/* c #FF0000\",\n\"/- c #0000FF\",\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const wxImage image = Decoded(xpmStart + c.colours + "\"//\"\n};\n");
        EXPECT_FALSE(image.IsOk());
        const std::vector<wxString> expected = {
            "XPM: the picture defines one of its colours twice."};
        EXPECT_EQ(log.Errors(), expected);
    }
}
