// Every archive of the corpus of damaged and hostile ZIP files (see its
// INDEX.md) as the document package. On none of them may the program crash,
// hang or grow past a few hundred MiB, and what it can't read it reports.
// Each archive is a test case of its own, so that each runs in a process of
// its own and the test's time limit catches a hang.

#include "support/ViewerTest.h"

#include "support/PeakMemory.h"

#include <wx/filefn.h>
#include <wx/filesys.h>
#include <wx/html/htmlwin.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <memory>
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

std::string CaseName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param.substr(0, info.param.size() - 4);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// The entries as the ZIP reader lists them, by the names under which the
// archive handler finds them.
std::vector<wxString> ListedEntries(const wxString& path)
{
    wxLogNull quiet;
    wxFFileInputStream file(path);
    wxZipInputStream zip(file);
    std::vector<wxString> names;
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()})
        if (!entry->IsDir() && !entry->GetName().empty())
            names.push_back(entry->GetName(wxPATH_UNIX));
    return names;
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

// Entries of the corpus whose fate is known: what is logged before the view's
// own error, or nullptr for an entry that opens.
struct KnownEntry
{
    const char* file;
    const char* entry;
    const char* error;
};

const KnownEntry knownEntries[] = {
    {"libzip-zipcrypto.zip", "encrypted", "reading zip stream (entry encrypted): bad length"},
    {"libzip-zipcrypto.zip", "plain", nullptr},
    {"yauzl-valid-zipcrypto-deflate.zip", "a.bin",
     "Can't read from inflate stream: invalid distance too far back"},
    {"libzip-aes256.zip", "encrypted", "unsupported Zip compression method"},
    {"libzip-method12-bzip2.zip", "abac-repeat.txt", "unsupported Zip compression method"},
    {"libzip-broken-crc-and-zlib-errors.zip", "storedcrcerror",
     "reading zip stream (entry storedcrcerror): bad crc"},
    {"libzip-broken-crc-and-zlib-errors.zip", "deflatezliberror",
     "Can't read from inflate stream: invalid bit length repeat"},
    {"libzip-broken-crc-and-zlib-errors.zip", "deflateok", nullptr},
    {"libzip-bigzero-4GiB-entry.zip", "bigzero",
     "Can't read foliobox.bin#zip:bigzero: it is larger than the limit of 64 MiB for one entry."},
    {"bomb-overlap-251-entries-546GB.zip", "0",
     "Can't read foliobox.bin#zip:0: it is larger than the limit of 64 MiB for one entry."},
    {"yauzl-descriptor-sizes-wrong.zip", "b.txt",
     "Can't read foliobox.bin#zip:b.txt: it holds more data than its headers say."},
};

std::vector<KnownEntry> KnownEntriesOfCorpus()
{
    if (!std::filesystem::is_directory(corpusFolder))
        return {};
    return {std::begin(knownEntries), std::end(knownEntries)};
}

void PrintTo(const KnownEntry& known, std::ostream* os)
{
    *os << known.file << " " << known.entry;
}

std::string KnownEntryName(const ::testing::TestParamInfo<KnownEntry>& info)
{
    std::string name = std::string(info.param.file) + "_" + info.param.entry;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

class KnownCorpusEntryTest : public ViewerTest, public ::testing::WithParamInterface<KnownEntry>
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

    // Every entry through the program's file system, which reads an entry
    // whole when it opens it, as it does for the view's pages and pictures.
    const std::vector<wxString> entries = ListedEntries("foliobox.bin");
    {
        wxFileSystem fileSystem;
        for (const wxString& entry : entries)
            std::unique_ptr<wxFSFile>(fileSystem.OpenFile(Location(entry)));
    }

    // A spread of them in the view, as pages and as pictures. A page that
    // can't open leaves the page shown as it was and says so.
    const std::size_t step = std::max<std::size_t>(1, entries.size() / maxEntriesInView);
    wxString pictures = "<html><body>";
    for (std::size_t i = 0; i < entries.size(); i += step)
    {
        const wxString location = Location(entries[i]);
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

    EXPECT_LT(PeakResidentMiB(), maxPeakMiB);
}

INSTANTIATE_TEST_SUITE_P(Corpus, BadZipCorpusTest, ::testing::ValuesIn(CorpusFiles()), CaseName);
// A clone without the shared corpus has no cases here or below;
// BadZipCorpus.IsPresent says so.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BadZipCorpusTest);

TEST_P(KnownCorpusEntryTest, OpensOrIsRefusedWithItsReason)
{
    const KnownEntry& known = GetParam();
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
                         KnownEntryName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(KnownCorpusEntryTest);

TEST(BadZipCorpus, IsPresent)
{
    if (!std::filesystem::is_directory(corpusFolder))
        GTEST_SKIP() << "no corpus of damaged ZIP files at " << corpusFolder
                     << "; its tests don't run";
    EXPECT_FALSE(CorpusFiles().empty()) << "no .zip files in " << corpusFolder;
}
