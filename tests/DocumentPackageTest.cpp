// Reading the document package: following links inside it, across folders,
// to pictures and plain text, and what happens when a location can't open.

#include "frame/CommandIds.h"
#include "support/PageCells.h"
#include "support/Platform.h"
#include "support/ViewerTest.h"

#include <wx/filesys.h>
#include <wx/html/htmlwin.h>
#include <wx/mimetype.h>
#include <wx/utils.h>

#include <memory>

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

TEST_F(DocumentPackageTest, EveryDecodersPicturesAndTextsInTheirCharsetOpenByLink)
{
    TestPackage package;
    package
        .Add("main.htm", HtmlPage("Home", "<p><a href=\"scan.TIF\">Scan</a></p>"
                                          "<p><a href=\"shot.ppm\">Shot</a></p>"
                                          "<p><a href=\"copyright\">Copyright</a></p>"
                                          "<p><a href=\"menu.txt\">Menu</a></p>"))
        .Add("scan.TIF", EncodedPicture("tiff", 43, 17, 10, 120, 10))
        .Add("shot.ppm", EncodedPicture("pnm", 19, 47, 10, 10, 120))
        .Add("copyright", "Copyright \xC2\xA9 Fern\xC3\xA1ndez-Sanguino Pe\xC3\xB1"
                          "a\n")
        .Add("menu.txt", "caf\xE9 & cr\xE8me <br>\n");
    WritePackage(package);
    StartViewer();

    const struct
    {
        const char* link;
        int width, height;
    } pictures[] = {{"scan.TIF", 43, 17}, {"shot.ppm", 19, 47}};
    for (const auto& picture : pictures)
    {
        SCOPED_TRACE(picture.link);
        View()->LoadPage(homePage);
        ClickLink(picture.link);
        EXPECT_EQ(OpenedPage(), wxString("foliobox.bin#zip:") + picture.link);
        EXPECT_TRUE(PageHasCellOfSize(View(), picture.width, picture.height));
    }

    // UTF-8 that declares nothing reads as UTF-8, in the C locale of the
    // Linux tests and with Windows' ANSI code page alike.
    const char* const copyright = "Copyright \xC2\xA9 Fern\xC3\xA1ndez-Sanguino Pe\xC3\xB1"
                                  "a";
    const struct
    {
        const char* link;
        const char* shown;
    } texts[] = {
        {"copyright", copyright},
        {"menu.txt", "caf\xC3\xA9 & cr\xC3\xA8me <br>"},
    };
    for (const auto& text : texts)
    {
        SCOPED_TRACE(text.link);
        View()->LoadPage(homePage);
        ClickLink(text.link);
        EXPECT_EQ(OpenedPage(), wxString("foliobox.bin#zip:") + text.link);
        EXPECT_EQ(View()->ToText().Trim(true).Trim(false), wxString::FromUTF8(text.shown));
    }
    EXPECT_TRUE(m_log->Messages().empty()) << m_log->Messages().front().text;
}

namespace
{
// For the length of a test, the toolkit's file-type database is one of the
// test's own, read from an empty set of desktop folders and then told that
// .htm is XHTML, as Debian's database says on some machines; the process's
// own database comes back afterwards.
class XhtmlSystemTypes
{
public:
    explicit XhtmlSystemTypes(const wxString& folder)
    {
        // Without desktop entries no type has a command to open it, so the
        // one given here wins whichever order the system lists the types in.
        const char* const variables[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS"};
        wxString values[2];
        bool had[2];
        for (int i = 0; i < 2; ++i)
        {
            had[i] = wxGetEnv(variables[i], &values[i]);
            wxSetEnv(variables[i], folder);
        }
        m_previous = wxTheMimeTypesManager;
        wxTheMimeTypesManager = &m_types;
        std::unique_ptr<wxFileType> xhtml(m_types.Associate(
            wxFileTypeInfo("application/xhtml+xml", "true", "", "XHTML page", "htm", wxNullPtr)));
        for (int i = 0; i < 2; ++i)
        {
            if (had[i])
                wxSetEnv(variables[i], values[i]);
            else
                wxUnsetEnv(variables[i]);
        }
    }
    ~XhtmlSystemTypes() { wxTheMimeTypesManager = m_previous; }

private:
    wxMimeTypesManager m_types;
    wxMimeTypesManager* m_previous = nullptr;
};
}

// Debian's file-type database may take .htm for application/xhtml+xml,
// which the view would show as source text; the package's own types decide.
TEST_F(DocumentPackageTest, HtmPagesShowAsPagesWhateverTheSystemTypesSayOnLinux)
{
    if (Platform::current != Platform::Kind::Linux)
        GTEST_SKIP() << "the toolkit's file types on Windows are the registry's, which a "
                        "test would change for the whole Wine prefix";
    XhtmlSystemTypes types(m_folder);
    ASSERT_EQ(wxFileSystemHandler::GetMimeTypeFromExt("page.htm"), "application/xhtml+xml");
    WritePackage(LinkedPackage());
    StartViewer();

    EXPECT_EQ(Title(), "Foliobox : Home");
    EXPECT_EQ(PageLinks(View()).size(), 4u);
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
