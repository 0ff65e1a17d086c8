// The pictures of one page in the real viewer: one budget of pixels for all
// that the page shows, inline SVG pictures included, past which they show as
// missing with one warning; a picture named again decoded once; and a page
// named as a picture refused without being prepared.

#include "frame/PageView.h"
#include "support/CraftedPictures.h"
#include "support/PageCells.h"
#include "support/Platform.h"
#include "support/SanitizerScale.h"
#include "support/ViewerTest.h"

#include <wx/filesys.h>
#include <wx/html/htmlcell.h>
#include <wx/image.h>

#include <memory>
#include <string>

namespace
{
// The toolkit's missing-image symbol, as a picture without WIDTH and HEIGHT
// that can't be opened is laid out.
constexpr int missingPictureWidth = 29;
constexpr int missingPictureHeight = 31;
// 25 megapixels: two fit the page's 64, a third doesn't.
constexpr int largeSide = 5000;

std::string Repeated(const std::string& markup, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += markup;
    return repeated;
}

// How many pictures of the page shown are laid out at this size.
int CellsOfSize(const wxHtmlWindow* view, int width, int height)
{
    int count = 0;
    FindCell(view, [&](const wxHtmlCell& cell) {
        count += !cell.GetFirstChild() && cell.GetWidth() == width && cell.GetHeight() == height;
        return false;
    });
    return count;
}

const char* const budgetWarning =
    "Some pictures of foliobox.bin#zip:main.htm are not shown: together they are larger than the "
    "64 megapixels that the viewer shows of one page.";

// The picture at location, decoded as the view decodes it, with fileSystem.
wxImage Decoded(wxFileSystem& fileSystem, const wxString& location)
{
    const std::unique_ptr<wxFSFile> file(fileSystem.OpenFile(location));
    wxImage image;
    if (file)
        image.LoadFile(*file->GetStream(), wxBITMAP_TYPE_ANY);
    return image;
}
}

using PictureBudgetTest = ViewerTest;

TEST_F(PictureBudgetTest, PicturesPastThePageBudgetShowAsMissingWithOneWarning)
{
    // Two pictures of the package fit, the inline picture after them and a
    // third mention of the first don't; the small one still does.
    const std::string large = "<img src=\"large.png\">";
    TestPackage package;
    package
        .Add("main.htm", HtmlPage("Home", large + large +
                                              "<svg width=\"4000\" height=\"4000\">"
                                              "</svg>" +
                                              large + "<img src=\"small.png\">"))
        .Add("large.png", BlackPng(largeSide, largeSide))
        .Add("small.png", BlackPng(37, 23));
    WritePackage(package);
    StartViewer();

    const int missing = 2;
    EXPECT_EQ(CellsOfSize(View(), largeSide, largeSide), 2);
    EXPECT_EQ(CellsOfSize(View(), missingPictureWidth, missingPictureHeight), missing);
    EXPECT_EQ(CellsOfSize(View(), 37, 23), 1);
    ASSERT_EQ(m_log->Warnings().size(), 1u);
    EXPECT_EQ(m_log->Warnings()[0], budgetWarning);
    EXPECT_TRUE(m_log->Errors().empty()) << m_log->Errors().front();

    // Laid out anew, zoomed, the page shows the same pictures, and isn't
    // warned of again.
    React([&] { static_cast<PageView*>(View())->Zoom(1); });
    EXPECT_EQ(CellsOfSize(View(), largeSide, largeSide), 2);
    EXPECT_EQ(CellsOfSize(View(), missingPictureWidth, missingPictureHeight), missing);
    EXPECT_EQ(m_log->Warnings().size(), 1u);

    EXPECT_LT(Platform::PeakMemoryMiB(), 512 * sanitizerMemoryScale);
}

TEST_F(PictureBudgetTest, PictureNamedAgainOnAPageIsDecodedOnce)
{
    TestPackage package;
    package.Add("main.htm", HtmlPage("Home", "<p>Home</p>"))
        .Add("other.htm", HtmlPage("Other", "<p>Other</p>"))
        .Add("logo.png", BlackPng(40, 30));
    WritePackage(package);
    StartViewer();

    // The view's file system opens a page, then its pictures.
    wxFileSystem fileSystem;
    delete fileSystem.OpenFile("foliobox.bin#zip:main.htm");
    const wxImage first = Decoded(fileSystem, "foliobox.bin#zip:logo.png");
    const wxImage again = Decoded(fileSystem, "foliobox.bin#zip:logo.png");
    ASSERT_TRUE(first.IsOk());
    EXPECT_TRUE(again.IsSameAs(first));

    // Another page decodes it afresh.
    delete fileSystem.OpenFile("foliobox.bin#zip:other.htm");
    const wxImage onOther = Decoded(fileSystem, "foliobox.bin#zip:logo.png");
    ASSERT_TRUE(onOther.IsOk());
    EXPECT_FALSE(onOther.IsSameAs(first));
}

TEST_F(PictureBudgetTest, PageNamedAsAPictureIsRefusedUnprepared)
{
    // Prepared, the other page would be cut with a warning.
    TestPackage package;
    package
        .Add("main.htm", HtmlPage("Home", "<p><img src=\"deep.htm\"><img src=\"main.htm#top\">"
                                          "<a href=\"deep.htm\">deep</a></p>"))
        .Add("deep.htm", HtmlPage("Deep", Repeated("<div>", 200) + "bottom"));
    WritePackage(package);
    StartViewer();

    EXPECT_EQ(CellsOfSize(View(), missingPictureWidth, missingPictureHeight), 2);
    EXPECT_TRUE(m_log->Warnings().empty()) << m_log->Warnings().front();
    EXPECT_TRUE(m_log->Errors().empty()) << m_log->Errors().front();

    // As a page, it is prepared as ever.
    ClickLink("deep.htm");
    EXPECT_EQ(OpenedPage(), "foliobox.bin#zip:deep.htm");
    ASSERT_EQ(m_log->Warnings().size(), 1u);
    EXPECT_TRUE(m_log->Warnings()[0].Contains("nests its elements more than 100 deep"))
        << m_log->Warnings()[0];
}
