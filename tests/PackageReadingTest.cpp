// Reading the document package through the viewer: the character set of the
// pages, entries that can't be read whole and correctly, the bound on an
// entry's size, and titles and anchors of the pages read.

#include "frame/CommandIds.h"
#include "page/PageCharset.h"
#include "support/PageCells.h"
#include "support/Platform.h"
#include "support/ViewerTest.h"
#include "support/ZipPatch.h"

#include <wx/html/htmlwin.h>
#include <wx/utils.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
const char* const homePage = "foliobox.bin#zip:main.htm";
const wxString cantOpenHelp = "Unable to open requested HTML document: foliobox.bin#zip:help.htm";
// The toolkit's missing-image symbol, as a picture without WIDTH and HEIGHT
// that can't be opened is laid out.
constexpr int missingPictureWidth = 29;
constexpr int missingPictureHeight = 31;

std::string Meta(const std::string& charset)
{
    return "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + charset + "\">";
}

bool Shows(const wxString& text, const char* utf8)
{
    return text.Find(wxString::FromUTF8(utf8)) != wxNOT_FOUND;
}

// Runs the viewer in a system encoding, as the program would be started in
// it: on Linux with LC_ALL set to a locale, on Windows in the system's ANSI
// code page, which a test can't change (Wine takes Windows-1252 for English).
struct Locale
{
    const char* name; // the test's name, which says its platform
    Platform::Kind platform;
    const char* lcAll;          // set as LC_ALL, on Linux
    const char* systemEncoding; // as PageCharset::SystemEncoding gives it
    bool utf8;                  // whether undeclared UTF-8 pages read as UTF-8
};

class PageCharsetInViewTest : public ViewerTest, public ::testing::WithParamInterface<Locale>
{
protected:
    void SetUp() override
    {
        if (GetParam().platform != Platform::current)
            GTEST_SKIP() << "the system encoding " << GetParam().systemEncoding
                         << " is another platform's";
        if (GetParam().lcAll)
        {
            wxString previous;
            if (wxGetEnv("LC_ALL", &previous))
                m_previousLocale = previous;
            wxSetEnv("LC_ALL", GetParam().lcAll);
        }
        ViewerTest::SetUp();
        ASSERT_EQ(PageCharset::SystemEncoding(), GetParam().systemEncoding)
            << "the system encoding " << GetParam().systemEncoding << " isn't available here";
    }

    void TearDown() override
    {
        if (GetParam().platform != Platform::current)
            return; // skipped before anything was set up
        ViewerTest::TearDown();
        if (!GetParam().lcAll)
            return;
        if (m_previousLocale)
            wxSetEnv("LC_ALL", *m_previousLocale);
        else
            wxUnsetEnv("LC_ALL");
    }

private:
    std::optional<wxString> m_previousLocale;
};

void PrintTo(const Locale& locale, std::ostream* os)
{
    *os << locale.name;
}

std::string LocaleName(const ::testing::TestParamInfo<Locale>& info)
{
    return info.param.name;
}
}

TEST_P(PageCharsetInViewTest, PagesShowInTheirCharset)
{
    TestPackage package;
    package.Add("main.htm", HtmlPage("Caf\xC3\xA9", "<p>caf\xC3\xA9 au lait</p>"))
        .Add("windows.htm", HtmlPage("", "<p>caf\xE9 \x80 5</p>"))
        .Add("czech.htm", "<html><head>" + Meta("iso-8859-2") +
                              "<title>\xA9koda</title></head><body><p>\xA9koda</p></body></html>")
        .Add("late.htm", "<html><body>" + Meta("iso-8859-2") + "<p>\xA9koda</p></body></html>")
        .Add("undefined.htm", HtmlPage("", "<p>odd \x81 byte</p>"));
    WritePackage(package);
    StartViewer();

    // UTF-8 without a declaration is UTF-8 in a UTF-8 locale, in the C
    // locale and with Windows' ANSI code page too.
    const bool utf8 = GetParam().utf8;
    EXPECT_TRUE(
        Shows(View()->ToText(), utf8 ? "caf\xC3\xA9 au lait" : "caf\xC3\x83\xC2\xA9 au lait"))
        << View()->ToText();
    EXPECT_EQ(Title(), wxString::FromUTF8(utf8 ? "Foliobox : Caf\xC3\xA9"
                                               : "Foliobox : Caf\xC3\x83\xC2\xA9"));

    const struct
    {
        const char* entry;
        const char* shown;
    } pages[] = {
        {"windows.htm", "caf\xC3\xA9 \xE2\x82\xAC 5"},
        // "Š" as ISO-8859-2 says, not "©" as Windows-1252 would.
        {"czech.htm", "\xC5\xA0koda"},
        {"late.htm", "\xC2\xA9koda"},
        // A C1 control character, which the HTML5 parser makes U+FFFD.
        {"undefined.htm", "odd \xEF\xBF\xBD byte"},
    };
    for (const auto& page : pages)
    {
        SCOPED_TRACE(page.entry);
        View()->LoadPage(wxString("foliobox.bin#zip:") + page.entry);
        EXPECT_EQ(OpenedPage(), wxString("foliobox.bin#zip:") + page.entry);
        EXPECT_TRUE(Shows(View()->ToText(), page.shown)) << View()->ToText();
    }
    // A page without a title at the top of the package is titled by the
    // file-name part of its location as wxFileNameFromPath cuts it: at the last
    // "/", of which there is none, and on Windows also at the ":" that ends
    // what it takes for a drive.
    EXPECT_EQ(Title(), Platform::current == Platform::Kind::Windows
                           ? "Foliobox : undefined.htm"
                           : "Foliobox : foliobox.bin#zip:undefined.htm");
    EXPECT_TRUE(m_log->Errors().empty()) << m_log->Errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    Locales, PageCharsetInViewTest,
    ::testing::Values(Locale{"Utf8LocaleOnLinux", Platform::Kind::Linux, "C.UTF-8", "UTF-8", true},
                      Locale{"CLocaleOnLinux", Platform::Kind::Linux, "C", "ANSI_X3.4-1968", true},
                      Locale{"AnsiCodePageOnWindows", Platform::Kind::Windows, nullptr,
                             "windows-1252", true}),
    LocaleName);

namespace
{
const std::string helpPage = HtmlPage("Contents", "<p>How to read this document.</p>");

// One way of damaging the entry help.htm in a package that is otherwise good,
// and the error that the ZIP reader (or, where it says nothing, the handler)
// logs for it before the view's own.
struct Damage
{
    const char* name;
    TestPackage::Method method;
    void (*apply)(std::string& zip);
    const char* error;
};

const Damage damages[] = {
    {"Bzip2Method", TestPackage::Method::Deflated,
     [](std::string& zip) { ZipPatch::SetMethod(zip, "help.htm", 12); },
     "unsupported Zip compression method"},
    {"LzmaMethod", TestPackage::Method::Deflated,
     [](std::string& zip) { ZipPatch::SetMethod(zip, "help.htm", 14); },
     "unsupported Zip compression method"},
    {"CrcMismatch", TestPackage::Method::Deflated,
     [](std::string& zip) { ZipPatch::SpoilCrc(zip, "help.htm"); },
     "reading zip stream (entry help.htm): bad crc"},
    {"LengthMismatch", TestPackage::Method::Deflated,
     [](std::string& zip) { ZipPatch::SetUncompressedSize(zip, "help.htm", helpPage.size() - 1); },
     "reading zip stream (entry help.htm): bad length"},
    // The first block of the deflate stream says it is of the reserved type 3.
    {"BrokenDeflateStream", TestPackage::Method::Deflated,
     [](std::string& zip) { zip[ZipPatch::DataOffset(zip, "help.htm")] = '\x07'; },
     "Can't read from inflate stream: invalid block type"},
    // The sizes run past the end of the file, as in an archive cut short.
    {"DataCutShort", TestPackage::Method::Stored,
     [](std::string& zip) { ZipPatch::SetSizes(zip, "help.htm", 1 << 20, 1 << 20); },
     "Can't read foliobox.bin#zip:help.htm: the archive ends inside the entry."},
};

class DamagedEntryTest : public ViewerTest, public ::testing::WithParamInterface<Damage>
{
};

void PrintTo(const Damage& damage, std::ostream* os)
{
    *os << damage.name;
}

std::string DamageName(const ::testing::TestParamInfo<Damage>& info)
{
    return info.param.name;
}
}

TEST_P(DamagedEntryTest, DoesNotOpenAndThePageShownStays)
{
    TestPackage package;
    package.Add("main.htm", HtmlPage("Home", "<p>Home</p>"))
        .Add("help.htm", helpPage, GetParam().method)
        .Add("about.htm", HtmlPage("About", "<p>About</p>"));
    std::string zip = package.Bytes();
    GetParam().apply(zip);
    WriteFile("foliobox.bin", zip);
    StartViewer();

    ChooseMenuItem(ID_MENU_CONTENTS);
    EXPECT_EQ(OpenedPage(), homePage);
    EXPECT_EQ(Title(), "Foliobox : Home");
    EXPECT_FALSE(View()->HistoryCanBack());
    EXPECT_EQ(m_log->Errors(), (std::vector<wxString>{GetParam().error, cantOpenHelp}));

    // The package stays readable for the entries that are whole.
    m_log->Clear();
    ChooseMenuItem(ID_MENU_ABOUT);
    EXPECT_EQ(Title(), "Foliobox : About");
    EXPECT_TRUE(m_log->Errors().empty()) << m_log->Errors().front();
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedEntryTest, ::testing::ValuesIn(damages), DamageName);

using PackageReadingTest = ViewerTest;

TEST_F(PackageReadingTest, DamagedPictureShowsAsAMissingOne)
{
    TestPackage package;
    package.Add("main.htm", HtmlPage("Home", "<p><img src=\"pic.png\"></p>"))
        .Add("pic.png", EncodedPicture("png", 37, 23, 200, 40, 40));
    std::string zip = package.Bytes();
    ZipPatch::SpoilCrc(zip, "pic.png");
    WriteFile("foliobox.bin", zip);
    StartViewer();

    EXPECT_EQ(OpenedPage(), homePage);
    EXPECT_FALSE(PageHasCellOfSize(View(), 37, 23));
    EXPECT_TRUE(PageHasCellOfSize(View(), missingPictureWidth, missingPictureHeight));
    EXPECT_EQ(m_log->Errors(),
              (std::vector<wxString>{"reading zip stream (entry pic.png): bad crc"}));
}

// The ZIP reader takes an entry's sizes from the data descriptor that follows
// its data, and lets the central directory's smaller size pass.
TEST_F(PackageReadingTest, EntryLongerThanTheCentralDirectorySaysIsNotRead)
{
    // Large enough that the writer can't hold the entry back to put its
    // sizes first.
    const std::string page = HtmlPage("Contents", std::string(200000, 'x'));
    TestPackage package;
    package.Add("main.htm", HtmlPage("Home", "<p>Home</p>")).Add("help.htm", page);
    std::string zip = package.Bytes(TestPackage::Writer::Streaming);
    ZipPatch::SetCentralUncompressedSize(zip, "help.htm", page.size() / 2);
    WriteFile("foliobox.bin", zip);
    StartViewer();

    ChooseMenuItem(ID_MENU_CONTENTS);
    EXPECT_EQ(OpenedPage(), homePage);
    EXPECT_EQ(m_log->Errors(),
              (std::vector<wxString>{
                  "Can't read foliobox.bin#zip:help.htm: it holds more data than its headers say.",
                  cantOpenHelp}));
}

TEST_F(PackageReadingTest, TruncatedArchiveIsNotRead)
{
    TestPackage package;
    package.Add("main.htm", HtmlPage("Home", "<p>Home</p>"))
        .Add("cover.png", EncodedPicture("png", 64, 64, 20, 90, 200), TestPackage::Method::Stored);
    const std::string zip = package.Bytes();
    WriteFile("foliobox.bin", zip.substr(0, zip.size() / 2));
    StartViewer();

    EXPECT_EQ(OpenedPage(), "");
    EXPECT_EQ(Title(), "Foliobox");
    const wxString cantOpenHome = "Unable to open requested HTML document: " + wxString(homePage);
    EXPECT_EQ(m_log->Errors(), (std::vector<wxString>{"invalid zip file", cantOpenHome}));
}

TEST_F(PackageReadingTest, PageWithoutTitleIsTitledByItsFileName)
{
    TestPackage package;
    package.Add("main.htm", HtmlPage("Home", "<p><a href=\"parts/plain.htm\">Plain</a></p>"))
        .Add("parts/plain.htm", HtmlPage("", "<p>No title here</p>"));
    WritePackage(package);
    StartViewer();

    ClickLink("parts/plain.htm");
    EXPECT_EQ(OpenedPage(), "foliobox.bin#zip:parts/plain.htm");
    EXPECT_EQ(Title(), "Foliobox : plain.htm");
}

TEST_F(PackageReadingTest, MissingAnchorIsReportedAndThePageStillShows)
{
    TestPackage package;
    package
        .Add("main.htm", HtmlPage("Home", "<p><a href=\"#nowhere\">Here</a></p>"
                                          "<p><a href=\"two.htm#gone\">Two</a></p>"))
        .Add("two.htm", HtmlPage("Two", "<p><a name=\"there\">Two</a></p>"));
    WritePackage(package);
    StartViewer();

    ClickLink("#nowhere");
    EXPECT_EQ(OpenedPage(), homePage);
    EXPECT_EQ(m_log->Warnings(), (std::vector<wxString>{"HTML anchor nowhere does not exist."}));

    m_log->Clear();
    ClickLink("two.htm#gone");
    EXPECT_EQ(OpenedPage(), "foliobox.bin#zip:two.htm");
    EXPECT_EQ(Title(), "Foliobox : Two");
    EXPECT_EQ(m_log->Warnings(), (std::vector<wxString>{"HTML anchor gone does not exist."}));
    EXPECT_TRUE(m_log->Errors().empty()) << m_log->Errors().front();
}

namespace
{
// An entry of 256 MiB of zeros, four times the limit, whose headers either
// say so or claim 1000 bytes.
struct Oversize
{
    const char* name;
    bool sizeLies;
};

class OversizeEntryTest : public ViewerTest, public ::testing::WithParamInterface<Oversize>
{
};

void PrintTo(const Oversize& oversize, std::ostream* os)
{
    *os << oversize.name;
}

std::string OversizeName(const ::testing::TestParamInfo<Oversize>& info)
{
    return info.param.name;
}
}

TEST_P(OversizeEntryTest, IsRefusedWithoutHoldingIt)
{
    constexpr std::size_t entrySize = 256 * 1024 * 1024;
    std::string zip = TestPackage()
                          .Add("main.htm", HtmlPage("Home", "<p>Home</p>"))
                          .AddZeros("help.htm", entrySize)
                          .Bytes();
    if (GetParam().sizeLies)
        ZipPatch::SetUncompressedSize(zip, "help.htm", 1000);
    WriteFile("foliobox.bin", zip);
    StartViewer();

    const double peakBefore = Platform::PeakMemoryMiB();
    ChooseMenuItem(ID_MENU_CONTENTS);
    EXPECT_LT(Platform::PeakMemoryMiB() - peakBefore, 16.0);
    EXPECT_EQ(OpenedPage(), homePage);
    EXPECT_EQ(m_log->Errors(),
              (std::vector<wxString>{"Can't read foliobox.bin#zip:help.htm: it is larger than the "
                                     "limit of 64 MiB for one entry.",
                                     cantOpenHelp}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, OversizeEntryTest,
                         ::testing::Values(Oversize{"SizeInHeaders", false},
                                           Oversize{"SizeInHeadersTooSmall", true}),
                         OversizeName);
