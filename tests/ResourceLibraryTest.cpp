// The pictures the program carries: found by name whatever the case, of the
// right size, showing what they should, with the toolbar's transparency,
// and the error for a name that isn't there.

#include "frame/MyFrame.h"
#include "resources/ResourceLibrary.h"
#include "support/LogCapture.h"
#include "support/ViewerTest.h"
#include "support/WxPrinters.h"

#include <gtest/gtest.h>

#include <wx/imagbmp.h>
#include <wx/image.h>
#include <wx/wfstream.h>

#include <functional>

namespace
{
struct Rgb
{
    unsigned char r, g, b;
};

using PixelTest = std::function<bool(Rgb)>;

bool IsWhite(Rgb c)
{
    return c.r == 255 && c.g == 255 && c.b == 255;
}
bool IsBlack(Rgb c)
{
    return c.r < 40 && c.g < 40 && c.b < 40;
}
bool IsRed(Rgb c)
{
    return c.r > 180 && c.g < 90 && c.b < 90;
}
bool IsOrange(Rgb c)
{
    return c.r > 200 && c.g > 90 && c.g < 200 && c.b < 90;
}
bool IsBlue(Rgb c)
{
    return c.b > 150 && c.r < 100;
}
bool IsGreen(Rgb c)
{
    return c.g > 120 && c.r < 100 && c.b < 100;
}
bool IsBeige(Rgb c)
{
    return c.r > 200 && c.g > 170 && c.b > 100 && c.b < 190 && c.r > c.b + 40;
}
bool IsCardYellow(Rgb c)
{
    return c.r == 255 && c.g == 243 && c.b == 122;
}
bool IsDark(Rgb c)
{
    return c.r < 110 && c.g < 110 && c.b < 110;
}

// How many pixels of the rectangle pass the test.
int Count(const wxImage& image, const wxRect& area, const PixelTest& test)
{
    int count = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            count += test({image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)});
    return count;
}

wxRect Whole(const wxImage& image)
{
    return wxRect(0, 0, image.GetWidth(), image.GetHeight());
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

class ResourceLibraryTest : public ::testing::Test
{
protected:
    wxImage Picture(const char* name)
    {
        wxBitmap bitmap = ResourceLibrary::GetBitmap(name);
        EXPECT_TRUE(bitmap.IsOk()) << name;
        return bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage();
    }

    LogCapture m_log;
};
}

TEST_F(ResourceLibraryTest, EveryPictureIsThereAtItsSize)
{
    const struct
    {
        const char* name;
        wxSize size;
    } pictures[] = {{"splash", {403, 236}}, {"open", {32, 32}},    {"home", {32, 32}},
                    {"back", {32, 32}},     {"forward", {32, 32}}, {"contents", {32, 32}},
                    {"about", {32, 32}}};
    for (const auto& picture : pictures)
    {
        SCOPED_TRACE(picture.name);
        wxBitmap bitmap = ResourceLibrary::GetBitmap(picture.name);
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetSize(), picture.size);
        // Like bitmaps from Windows resources, each has light grey as its
        // transparent colour; the pictures don't use that grey, so all of
        // each picture (white backgrounds too) shows.
        EXPECT_NE(bitmap.GetMask(), nullptr);
        wxImage image = bitmap.ConvertToImage();
        EXPECT_EQ(Count(image, Whole(image),
                        [](Rgb c) { return c.r == 192 && c.g == 192 && c.b == 192; }),
                  0);
        if (image.HasMask())
        {
            EXPECT_EQ(Count(image, Whole(image),
                            [&](Rgb c) {
                                return c.r == image.GetMaskRed() && c.g == image.GetMaskGreen() &&
                                       c.b == image.GetMaskBlue();
                            }),
                      0);
        }
    }
    EXPECT_TRUE(m_log.Messages().empty());
}

TEST_F(ResourceLibraryTest, PicturesShowWhatTheirNamesSay)
{
    // The splash card: mostly pale yellow, with dark text on the first line,
    // the rights line and the paragraph below.
    wxImage splash = Picture("splash");
    EXPECT_GT(Count(splash, Whole(splash), IsCardYellow), 403 * 236 * 3 / 4);
    EXPECT_GT(Count(splash, wxRect(100, 25, 203, 40), IsDark), 200);  // the title
    EXPECT_GT(Count(splash, wxRect(60, 100, 280, 100), IsDark), 500); // the paragraph

    // Tool images on white, each with its telling colour.
    const struct
    {
        const char* name;
        PixelTest colour;
    } tools[] = {{"open", IsRed},      {"home", IsBeige},      {"back", IsBlack},
                 {"forward", IsBlack}, {"contents", IsOrange}, {"about", IsGreen}};
    for (const auto& tool : tools)
    {
        SCOPED_TRACE(tool.name);
        wxImage image = Picture(tool.name);
        ASSERT_TRUE(image.IsOk());
        EXPECT_TRUE(IsWhite({image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0)}));
        EXPECT_GT(Count(image, Whole(image), IsWhite), 100);
        EXPECT_GT(Count(image, Whole(image), tool.colour), 20);
    }

    // The arrows point the right ways: the head, the wider end, is on the side
    // the arrow points to.
    wxImage back = Picture("back");
    wxImage forward = Picture("forward");
    EXPECT_GT(Count(back, wxRect(0, 0, 16, 32), IsBlack),
              Count(back, wxRect(16, 0, 16, 32), IsBlack) + 10);
    EXPECT_GT(Count(forward, wxRect(16, 0, 16, 32), IsBlack),
              Count(forward, wxRect(0, 0, 16, 32), IsBlack) + 10);

    // The house stands at the folder's lower right; the about form has a blue
    // title bar at the top and its green "a" at the lower right.
    wxImage home = Picture("home");
    EXPECT_GT(Count(home, wxRect(16, 16, 16, 16), IsOrange), 10);
    wxImage about = Picture("about");
    EXPECT_GT(Count(about, wxRect(0, 0, 32, 10), IsBlue), 20);
    EXPECT_GT(Count(about, wxRect(16, 16, 16, 16), IsGreen), 20);
}

TEST_F(ResourceLibraryTest, EveryPictureHasThePixelsOfItsFileAsTheToolkitDecodesIt)
{
    for (const char* name : {"splash", "open", "home", "back", "forward", "contents", "about"})
    {
        SCOPED_TRACE(name);
        wxFileInputStream file(wxString(FOLIOBOX_ART) + "/" + name + ".bmp");
        wxImage decoded;
        ASSERT_TRUE(wxBMPHandler().LoadFile(&decoded, file, false));
        EXPECT_TRUE(SamePixels(Picture(name), decoded));
    }
}

TEST_F(ResourceLibraryTest, NamesAreFoundWhateverTheirCase)
{
    wxImage lower = Picture("splash");
    EXPECT_TRUE(SamePixels(Picture("SPLASH"), lower));
    EXPECT_TRUE(SamePixels(Picture("Splash"), lower));
    EXPECT_TRUE(SamePixels(Picture("oPeN"), Picture("open")));
    EXPECT_EQ(ResourceLibrary::GetIcons("AAAAAA").GetIconCount(), 2u);
    EXPECT_TRUE(m_log.Messages().empty());
}

TEST_F(ResourceLibraryTest, MissingBitmapIsReportedOnceByTheNameAsAskedFor)
{
    wxBitmap quit = ResourceLibrary::GetBitmap("Quit");

    EXPECT_FALSE(quit.IsOk());
    ASSERT_EQ(m_log.Errors().size(), 1u);
    EXPECT_EQ(m_log.Errors()[0], "Can't load bitmap 'Quit' from resources! Check .rc file.");
}

TEST_F(ResourceLibraryTest, IconHasBothImagesAndAMissingIconIsSilent)
{
    wxIconBundle icons = ResourceLibrary::GetIcons("aaaaaa");
    ASSERT_EQ(icons.GetIconCount(), 2u);
    for (int size : {32, 16})
    {
        SCOPED_TRACE(size);
        wxIcon icon = icons.GetIcon(wxSize(size, size), wxIconBundle::FALLBACK_NONE);
        ASSERT_TRUE(icon.IsOk());
        wxBitmap bitmap(icon);
        wxImage image = bitmap.ConvertToImage();
        // Transparent around the book, white pages and a red mark inside.
        ASSERT_TRUE(image.HasMask() || image.HasAlpha());
        EXPECT_TRUE(image.HasMask() ? image.IsTransparent(0, 0) : image.GetAlpha(0, 0) == 0);
        EXPECT_GT(Count(image, Whole(image), IsWhite), size * size / 8);
        EXPECT_GT(Count(image, Whole(image), IsRed), 0);
    }

    EXPECT_TRUE(ResourceLibrary::GetIcons("nosuchicon").IsEmpty());
    EXPECT_TRUE(m_log.Messages().empty());
}

using FrameIconTest = ViewerTest;

TEST_F(FrameIconTest, MainWindowHasBothIconSizes)
{
    StartViewer();
    const wxIconBundle& icons = Frame()->GetIcons();
    ASSERT_EQ(icons.GetIconCount(), 2u);
    EXPECT_TRUE(icons.GetIcon(wxSize(32, 32), wxIconBundle::FALLBACK_NONE).IsOk());
    EXPECT_TRUE(icons.GetIcon(wxSize(16, 16), wxIconBundle::FALLBACK_NONE).IsOk());
}
