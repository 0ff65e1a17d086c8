// Reading the document package: following links inside it, across folders,
// to pictures and plain text, and what happens when a location can't open.

#include "support/ViewerTest.h"

#include "frame/CommandIds.h"
#include "support/PageCells.h"

#include <wx/html/htmlwin.h>

namespace
{
const char* const homePage = "foliobox.bin#zip:main.htm";

// A small document with a page in a folder, a picture beside it, a plain
// text entry, a picture entry and a link out of the package.
TestPackage LinkedPackage()
{
    TestPackage package;
    package
        .Add("main.htm", HtmlPage("Home", "<p><a href=\"parts/one.htm\">Part one</a></p>"
                                          "<p><a href=\"notes.txt\">Notes</a></p>"
                                          "<p><a href=\"cover.png\">Cover</a></p>"
                                          "<p><a href=\"http://example.com/x.htm\">Web</a></p>"))
        .Add("parts/one.htm", HtmlPage("Part one", "<p><img src=\"pic.png\"></p>"
                                                   "<p><a href=\"../main.htm\">Back home</a></p>"))
        .Add("parts/pic.png", EncodedPicture("png", 37, 23, 200, 40, 40))
        .Add("notes.txt", "<b>not bold</b> & <i>not italic</i>\n")
        .Add("cover.png", EncodedPicture("png", 41, 29, 20, 90, 200), TestPackage::Method::Stored);
    return package;
}
}

using DocumentPackageTest = ViewerTest;

TEST_F(DocumentPackageTest, LinksReachPagesInFoldersAndBackWithDotDot)
{
    WritePackage(LinkedPackage());
    StartViewer();

    // The status bar tells the target of the link under the pointer.
    PointAtLink("parts/one.htm");
    EXPECT_EQ(Status(), "parts/one.htm");
    ClickLink("parts/one.htm");
    EXPECT_EQ(OpenedPage(), "foliobox.bin#zip:parts/one.htm");
    EXPECT_EQ(Title(), "Foliobox : Part one");
    EXPECT_EQ(Status(), "Done");
    // pic.png is looked up beside the page, as parts/pic.png.
    EXPECT_TRUE(PageHasCellOfSize(View(), 37, 23));

    ClickLink("../main.htm");
    EXPECT_EQ(OpenedPage(), homePage);
    EXPECT_EQ(Title(), "Foliobox : Home");
    EXPECT_TRUE(m_log->Errors().empty()) << m_log->Errors().front();
}

TEST_F(DocumentPackageTest, TextEntryShowsAsPlainTextAndPictureEntryAsAPicturePage)
{
    WritePackage(LinkedPackage());
    StartViewer();

    ClickLink("notes.txt");
    EXPECT_EQ(OpenedPage(), "foliobox.bin#zip:notes.txt");
    EXPECT_EQ(View()->ToText().Trim(true).Trim(false), "<b>not bold</b> & <i>not italic</i>");

    View()->LoadPage(homePage);
    ClickLink("cover.png");
    EXPECT_EQ(OpenedPage(), "foliobox.bin#zip:cover.png");
    EXPECT_TRUE(PageHasCellOfSize(View(), 41, 29));
    EXPECT_TRUE(m_log->Errors().empty()) << m_log->Errors().front();
}

TEST_F(DocumentPackageTest, WebAddressFailsAndLeavesThePageAsItWas)
{
    WritePackage(LinkedPackage());
    StartViewer();

    ClickLink("http://example.com/x.htm");
    EXPECT_EQ(OpenedPage(), homePage);
    EXPECT_EQ(Title(), "Foliobox : Home");
    ASSERT_FALSE(m_log->Errors().empty());
    EXPECT_EQ(m_log->Errors().back(),
              "Unable to open requested HTML document: http://example.com/x.htm");
}

TEST_F(DocumentPackageTest, EntryNamesMatchWithTheirCase)
{
    TestPackage package;
    package.Add("Main.htm", HtmlPage("Capital", "<p>Not the home page</p>"));
    WritePackage(package);
    StartViewer();

    EXPECT_EQ(OpenedPage(), "");
    EXPECT_EQ(Title(), "Foliobox");
    ASSERT_EQ(m_log->Errors().size(), 1u);
    EXPECT_EQ(m_log->Errors()[0],
              "Unable to open requested HTML document: foliobox.bin#zip:main.htm");
}

TEST_F(DocumentPackageTest, MissingEntriesAreReportedAndThePageShownStays)
{
    TestPackage package;
    package.Add("main.htm", HtmlPage("Home", "<p>Only a home page here</p>"));
    WritePackage(package);
    StartViewer();

    const struct
    {
        int command;
        const char* location;
    } commands[] = {
        {ID_MENU_CONTENTS, "foliobox.bin#zip:help.htm"},
        {ID_MENU_ABOUT, "foliobox.bin#zip:about.htm"},
    };
    for (const auto& command : commands)
    {
        SCOPED_TRACE(command.location);
        m_log->Clear();
        ChooseMenuItem(command.command);
        EXPECT_EQ(OpenedPage(), homePage);
        EXPECT_EQ(Title(), "Foliobox : Home");
        ASSERT_EQ(m_log->Errors().size(), 1u);
        EXPECT_EQ(m_log->Errors()[0],
                  wxString("Unable to open requested HTML document: ") + command.location);
    }
}
