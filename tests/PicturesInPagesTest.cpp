// Pictures in the real viewer: SVG pictures in pages and as picture pages,
// a picture too large to decode, shown as a missing one, and texts that
// begin like pictures.

#include "support/CraftedPictures.h"
#include "support/PageCells.h"
#include "support/Platform.h"
#include "support/SanitizerScale.h"
#include "support/ViewerTest.h"

#include <wx/html/htmlwin.h>

#include <algorithm>

namespace
{
const char* const homePage = "foliobox.bin#zip:main.htm";
// The toolkit's missing-image symbol, as a picture without WIDTH and HEIGHT
// that can't be opened is laid out.
constexpr int missingPictureWidth = 29;
constexpr int missingPictureHeight = 31;

std::string SvgPicture(const std::string& rootAttributes)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" " +
           rootAttributes +
           ">\n  <circle cx=\"20\" cy=\"15\" r=\"12\" fill=\"#3060c0\"/>\n</svg>\n";
}

bool IsUnknownFormatWarning(const wxString& warning)
{
    return warning == "Unknown image data format.";
}
}

using PicturesInPagesTest = ViewerTest;

TEST_F(PicturesInPagesTest, SvgPictureShowsAtItsOwnSizeOrAsTheImgSays)
{
    TestPackage package;
    package
        .Add("main.htm",
             HtmlPage("Home", "<p><img src=\"logo.svg\"></p>"
                              "<p><img src=\"boxed.svg\"></p>"
                              "<p><img src=\"logo.svg\" width=\"88\" height=\"66\"></p>"))
        .Add("logo.svg", SvgPicture("width=\"40\" height=\"30\""))
        .Add("boxed.svg", SvgPicture("width=\"100%\" viewBox=\"0 0 52 17\""));
    WritePackage(package);
    StartViewer();

    EXPECT_EQ(OpenedPage(), homePage);
    EXPECT_TRUE(PageHasCellOfSize(View(), 40, 30));
    EXPECT_TRUE(PageHasCellOfSize(View(), 52, 17));
    EXPECT_TRUE(PageHasCellOfSize(View(), 88, 66));
    EXPECT_TRUE(m_log->Warnings().empty()) << m_log->Warnings().front();
    EXPECT_TRUE(m_log->Errors().empty()) << m_log->Errors().front();
}

TEST_F(PicturesInPagesTest, LinkToAnSvgEntryShowsAPicturePage)
{
    TestPackage package;
    package.Add("main.htm", HtmlPage("Home", "<p><a href=\"art/logo.svg\">The logo</a></p>"))
        .Add("art/logo.svg", SvgPicture("width=\"40\" height=\"30\""));
    WritePackage(package);
    StartViewer();

    ClickLink("art/logo.svg");
    EXPECT_EQ(OpenedPage(), "foliobox.bin#zip:art/logo.svg");
    EXPECT_TRUE(PageHasCellOfSize(View(), 40, 30));
    EXPECT_TRUE(m_log->Warnings().empty()) << m_log->Warnings().front();
    EXPECT_TRUE(m_log->Errors().empty()) << m_log->Errors().front();
}

TEST_F(PicturesInPagesTest, UnparsableSvgIsAnUndecodablePicture)
{
    // The rasteriser finds neither a size nor a shape in it.
    TestPackage package;
    package
        .Add("main.htm",
             HtmlPage("Home", "<p><img src=\"broken.svg\"> and <img src=\"logo.svg\"></p>"))
        .Add("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><g></g></svg>")
        .Add("logo.svg", SvgPicture("width=\"40\" height=\"30\""));
    WritePackage(package);
    StartViewer();

    EXPECT_EQ(OpenedPage(), homePage);
    EXPECT_TRUE(PageHasCellOfSize(View(), 40, 30));
    EXPECT_FALSE(PageHasCellOfSize(View(), 300, 150));
    const std::vector<wxString> warnings = m_log->Warnings();
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(), IsUnknownFormatWarning), 1);
    EXPECT_TRUE(m_log->Errors().empty()) << m_log->Errors().front();
}

// A PNG of 12000 x 12000 pixels in 140 KB: decoded, it and its bitmap would
// take about 1 GiB.
TEST_F(PicturesInPagesTest, PictureOfTooManyPixelsShowsAsMissingWithTheReason)
{
    TestPackage package;
    package
        .Add("main.htm",
             HtmlPage("Home", "<p><img src=\"huge.png\"> and <img src=\"small.png\"></p>"
                              "<p><a href=\"huge.png\">The picture alone</a></p>"))
        .Add("huge.png", BlackPng(12000, 12000))
        .Add("small.png", BlackPng(37, 23));
    WritePackage(package);
    StartViewer();

    EXPECT_EQ(OpenedPage(), homePage);
    EXPECT_TRUE(PageHasCellOfSize(View(), missingPictureWidth, missingPictureHeight));
    EXPECT_TRUE(PageHasCellOfSize(View(), 37, 23));
    const wxString refused = "Can't show foliobox.bin#zip:huge.png: the picture is 12000 x 12000 "
                             "pixels, more than the limit of 32 megapixels.";
    ASSERT_EQ(m_log->Errors().size(), 1u);
    EXPECT_EQ(m_log->Errors()[0], refused);

    // As a picture page, it can't be opened, and the page shown stays.
    m_log->Clear();
    ClickLink("huge.png");
    EXPECT_EQ(OpenedPage(), homePage);
    ASSERT_EQ(m_log->Errors().size(), 2u);
    EXPECT_EQ(m_log->Errors()[0], refused);
    EXPECT_EQ(m_log->Errors()[1], "Unable to open requested HTML document: huge.png");

    // The whole test process, toolkit and test package included, stays far
    // below what decoding the picture would take.
    EXPECT_LT(Platform::PeakMemoryMiB(), 400 * sanitizerMemoryScale);
}

// Texts are shown as texts whatever their bytes begin like; shown as a
// picture, a text is measured as any picture is (a PNM header is plain
// ASCII, so the text reaches the decoder as it stands).
TEST_F(PicturesInPagesTest, TextThatBeginsLikeAPictureShowsAsTextAndIsMeasuredAsAPicture)
{
    TestPackage package;
    package
        .Add("main.htm",
             HtmlPage("Home", "<p><img src=\"notes.txt\"> and <img src=\"huge.txt\"></p>"
                              "<p><a href=\"notes.txt\">The notes</a></p>"))
        .Add("notes.txt", "P6 is not a size, but a note.\n")
        .Add("huge.txt", "P6\n12000 12000\n255\n" + std::string(64, 'x'));
    WritePackage(package);
    StartViewer();

    EXPECT_EQ(OpenedPage(), homePage);
    const std::vector<wxString> errors = m_log->Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0],
              "Can't show foliobox.bin#zip:notes.txt: it declares a picture of 0 x 0 pixels.");
    EXPECT_EQ(errors[1], "Can't show foliobox.bin#zip:huge.txt: the picture is 12000 x 12000 "
                         "pixels, more than the limit of 32 megapixels.");
    EXPECT_LT(Platform::PeakMemoryMiB(), 400 * sanitizerMemoryScale);

    m_log->Clear();
    ClickLink("notes.txt");
    EXPECT_EQ(OpenedPage(), "foliobox.bin#zip:notes.txt");
    EXPECT_TRUE(m_log->Errors().empty()) << m_log->Errors().front();
}

// A GIF without its trailer shows, and without a word: the view gets it as
// giflib writes it again, trailer and all.
TEST_F(PicturesInPagesTest, GifWithoutItsTrailerShows)
{
    std::string gif = EncodedPicture("gif", 19, 47, 200, 40, 40);
    ASSERT_EQ(gif.back(), ';');
    gif.pop_back();
    TestPackage package;
    package.Add("main.htm", HtmlPage("Home", "<p><img src=\"cut.gif\"></p>")).Add("cut.gif", gif);
    WritePackage(package);
    StartViewer();

    EXPECT_EQ(OpenedPage(), homePage);
    EXPECT_TRUE(PageHasCellOfSize(View(), 19, 47));
    EXPECT_EQ(m_log->Errors(), std::vector<wxString>());
}
