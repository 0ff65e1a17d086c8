// Every archive of the corpus of damaged and hostile ZIP files (see its
// INDEX.md) as the document package. On none of them may the program crash,
// hang or grow past a few hundred MiB, and every entry that it can't read it
// reports with its reason.
// Each archive is a test case of its own, so that each runs in a process of
// its own and the test's time limit catches a hang.

#include "ViewerInputs.h"
#include "support/KnownCorpusEntries.h"
#include "support/Platform.h"
#include "support/SanitizerScale.h"
#include "support/ViewerTest.h"

#include <wx/filefn.h>
#include <wx/html/htmlwin.h>
#include <wx/utils.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace
{
const std::filesystem::path corpusFolder = FOLIOBOX_BADZIP_CORPUS;
constexpr double maxPeakMiB = 384;
// Opening an entry in the view lays out a page, which takes long enough that
// the archives of 70,000 entries get an even spread of this many instead.
constexpr std::size_t maxEntriesInView = 1000;

std::vector<std::string> CorpusFiles()
{
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(corpusFolder, error))
        if (item.path().extension() == ".zip")
            files.push_back(item.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string CaseName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param.substr(0, info.param.size() - 4);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

wxString Location(const wxString& entry)
{
    return "foliobox.bin#zip:" + entry;
}

wxString HtmlAttribute(wxString text)
{
    text.Replace("&", "&amp;");
    text.Replace("\"", "&quot;");
    text.Replace("<", "&lt;");
    return text;
}

class BadZipCorpusTest : public ViewerTest, public ::testing::WithParamInterface<std::string>
{
};

std::vector<KnownCorpusEntry> KnownEntriesOfCorpus()
{
    if (!std::filesystem::is_directory(corpusFolder))
        return {};
    return {std::begin(knownCorpusEntries), std::end(knownCorpusEntries)};
}

std::string KnownCorpusEntryName(const ::testing::TestParamInfo<KnownCorpusEntry>& info)
{
    std::string name = std::string(info.param.file) + "_" + info.param.entry;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

class KnownCorpusEntryTest : public ViewerTest,
                             public ::testing::WithParamInterface<KnownCorpusEntry>
{
};
}

TEST_P(BadZipCorpusTest, NothingCrashesHangsOrGoesUnreported)
{
    ASSERT_TRUE(wxCopyFile((corpusFolder / GetParam()).string(), "foliobox.bin"));
    StartViewer();
    // None of the archives holds a home page, and whether or not the archive
    // can be read at all, that is reported.
    EXPECT_EQ(OpenedPage(), "");
    ASSERT_FALSE(m_log->Errors().empty());
    EXPECT_EQ(m_log->Errors().back(),
              "Unable to open requested HTML document: foliobox.bin#zip:main.htm");

    // Every entry of the catalogue through the program's file system, which
    // reads an entry whole when it opens it, as it does for the view's pages
    // and pictures: it reads, or an error says why not. An entry whose name
    // no location can carry fails as a missing one does.
    const PackageOutcome outcome = OpenPackageAsViewer(ReadWholeFile(corpusFolder / GetParam()));
    std::vector<wxString> entries;
    for (const EntryOutcome& entry : outcome.catalogue)
    {
        entries.push_back(entry.location);
        if (Addressable(entry.location))
        {
            EXPECT_TRUE(entry.opened || !entry.errors.empty())
                << entry.location << " can't be opened, and nothing says why";
        }
    }

    // A spread of them in the view, as pages and as pictures. A page that
    // can't open leaves the page shown as it was and says so.
    const std::size_t step = std::max<std::size_t>(1, entries.size() / maxEntriesInView);
    wxString pictures = "<html><body>";
    for (std::size_t i = 0; i < entries.size(); i += step)
    {
        const wxString& location = entries[i];
        const wxString before = OpenedPage();
        m_log->Clear();
        View()->LoadPage(location);
        const std::vector<wxString> errors = m_log->Errors();
        if (!errors.empty() &&
            errors.back() == "Unable to open requested HTML document: " + location)
        {
            EXPECT_EQ(OpenedPage(), before) << location;
        }
        pictures += "<img src=\"" + HtmlAttribute(location) + "\">";
    }
    View()->SetPage(pictures + "</body></html>");

    EXPECT_LT(Platform::PeakMemoryMiB(), maxPeakMiB * sanitizerMemoryScale);
}

INSTANTIATE_TEST_SUITE_P(Corpus, BadZipCorpusTest, ::testing::ValuesIn(CorpusFiles()), CaseName);
// A clone without the shared corpus has no cases here or below;
// BadZipCorpus.IsPresent says so, and fails on CI.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BadZipCorpusTest);

TEST_P(KnownCorpusEntryTest, OpensOrIsRefusedWithItsReason)
{
    const KnownCorpusEntry& known = GetParam();
    ASSERT_TRUE(wxCopyFile((corpusFolder / known.file).string(), "foliobox.bin"));
    StartViewer();
    m_log->Clear();

    const wxString location = Location(known.entry);
    View()->LoadPage(location);
    if (known.error)
    {
        EXPECT_EQ(OpenedPage(), "");
        EXPECT_EQ(m_log->Errors(),
                  (std::vector<wxString>{known.error,
                                         "Unable to open requested HTML document: " + location}));
    }
    else
    {
        EXPECT_EQ(OpenedPage(), location);
        EXPECT_TRUE(m_log->Errors().empty()) << m_log->Errors().front();
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, KnownCorpusEntryTest, ::testing::ValuesIn(KnownEntriesOfCorpus()),
                         KnownCorpusEntryName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(KnownCorpusEntryTest);

TEST(BadZipCorpus, IsPresent)
{
    if (!std::filesystem::is_directory(corpusFolder))
    {
        // On CI the corpus is part of the set-up, and its absence a fault of
        // it rather than a reason for hundreds of cases not to run.
        wxString ci;
        if (wxGetEnv("CI", &ci) && ci == "true")
            FAIL() << "no corpus of damaged ZIP files at " << corpusFolder
                   << ", and CI=true: its tests must run on CI";
        GTEST_SKIP() << "no corpus of damaged ZIP files at " << corpusFolder
                     << "; its tests don't run";
    }
    EXPECT_FALSE(CorpusFiles().empty()) << "no .zip files in " << corpusFolder;
}
