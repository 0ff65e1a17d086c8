// The check of a document package: reads every entry as the viewer reads it
// (the program's own package reader, with its bounds and character-set
// rules, and the toolkit's picture decoders and HTML parser), follows every
// link and picture as the view would, and collects what a reader would hit.
#pragma once

#include "check/EntryLookup.h"
#include "check/Finding.h"
#include "check/PageScan.h"
#include "check/ThreadLog.h"
#include "package/PackageFSHandler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class PackageChecker
{
public:
    struct Totals
    {
        std::size_t entries = 0;
        std::size_t pages = 0;
        std::size_t pictures = 0;
        std::size_t links = 0;
        std::uint64_t bytes = 0; // of the entries, inflated
    };

    // Pages larger than this take the view seconds to lay out.
    static constexpr std::uint64_t largePageSize = 4 * 1024 * 1024;

    // Called after each entry is read, with how many of how many.
    using Progress = std::function<void(std::size_t done, std::size_t total)>;

    // path: the package file; name: how findings about the whole package
    // name it (its file name, as given).
    PackageChecker(const wxString& path, const wxString& name);
    ~PackageChecker();

    // How many threads check pages (all the cores unless set); the findings
    // are the same for any number.
    void SetThreads(unsigned threads) { m_threads = std::max(1u, threads); }

    // Returns false, with OpenFailure() saying why, when the file can't be
    // opened at all; a file that opens is checked, whatever it holds.
    bool Check(const Progress& progress = Progress());

    const wxString& OpenFailure() const { return m_openFailure; }
    // Sorted.
    const std::vector<Finding>& Findings() const { return m_findings; }
    const Totals& GetTotals() const { return m_totals; }

private:
    enum class Kind
    {
        Page,
        Picture,
        Text,
        Unreadable,
        Unlocatable, // its name can't be written as a location
    };

    enum class Decoding
    {
        NotTried,
        Decodes,
        Fails,
    };

    // The entry that a link or picture source of a page opens.
    struct Resolution
    {
        bool found = false;
        wxString entry;
        wxString anchor;
        wxString caseVariant; // when not found: a name that differs only in letter case
    };

    struct Entry
    {
        wxString name;
        std::uint64_t size = 0;
        Kind kind = Kind::Unreadable;
        wxString reason; // why it can't be read or decoded
        PageScan scan;
        // Where each of scan's links and pictures leads.
        std::vector<Resolution> linkTargets;
        std::vector<Resolution> pictureTargets;
        Decoding decoding = Decoding::NotTried;
        std::vector<std::size_t> leadsTo; // entries that its links and pictures open
        // The pages that show it as a picture when it can't be shown.
        struct Showing
        {
            const Entry* page;
            int line;
            wxString target;
        };
        std::vector<Showing> shownBy;
        bool reached = false;
        bool binary = false; // shown as text, but its bytes aren't text
    };

    // What a page or a picture shows on its own.
    struct EntryResult
    {
        bool done = false;
        Kind kind = Kind::Unreadable;
        PageScan scan;                          // of a page
        Decoding decoding = Decoding::NotTried; // of a picture
        wxString reason;
        std::vector<Resolution> linkTargets;
        std::vector<Resolution> pictureTargets;
        std::vector<Finding> findings; // about the entry alone
        std::vector<ThreadLog::Record> logged;
    };
    using AddFinding = std::function<void(int line, Severity severity, const wxString& code,
                                          const wxString& message)>;

    bool ListEntries();
    void ReadEntries(const Progress& progress);
    bool ReadRaw(Entry& entry, PackageFSHandler::RawEntry& raw);
    // A page or a picture, from its bytes as the package holds them. Changes
    // nothing of the checker's, so that entries are checked on several
    // threads at once.
    // lookup: a file system of the thread's own.
    EntryResult CheckEntry(const Entry& entry, PackageFSHandler::RawEntry raw,
                           EntryLookup& lookup) const;
    // Where references written in page lead; nothing for those that the view
    // doesn't look for in the package.
    static std::vector<Resolution> Resolve(const wxString& page,
                                           const std::vector<PageReference>& references,
                                           EntryLookup& lookup);
    // Everything the check learns from one page alone.
    EntryResult CheckPage(const Entry& entry, PackageFSHandler::RawEntry raw) const;
    // A picture, decoded as the view decodes it.
    EntryResult ReadPicture(const Entry& entry, PackageFSHandler::RawEntry raw) const;
    // An entry that the view shows as text.
    static void ReadText(Entry& entry, PackageFSHandler::RawEntry raw);
    // readIn: the character set that preparing the page read it in, and
    // what the page declares.
    static void CheckCharset(const CharsetChoice& readIn, const std::string& bytes,
                             const AddFinding& add);
    // The bytes of the package's entries that the view shows as text, the
    // stylesheets among them, read before the pages that link them.
    std::unordered_map<std::string, std::string> m_texts;
    Decoding Decode(wxFSFile& file, wxString& reason) const;
    bool DecodesAsPicture(Entry& entry);
    void CheckRequiredPages();
    void CheckReferences();
    void CheckLinks(Entry& page);
    void CheckPictures(Entry& page);
    void CheckStylesheets(Entry& page);
    void ReportFailingPictures();
    void ReportUnreached();
    void ReportIgnoredMarkup();

    Entry* Find(const wxString& name);
    wxString Location(const wxString& entry) const;
    // The reader's message with the package named as the viewer names it.
    wxString ViewerReason(const wxString& reason) const;
    void Add(const wxString& entry, int line, Severity severity, const wxString& code,
             const wxString& message, const wxString& target = wxString());

    wxString m_path;
    wxString m_name;
    wxString m_url;
    wxString m_openFailure;
    unsigned m_threads;
    std::vector<Entry> m_entries;
    EntryNames m_names;
    std::unordered_map<wxString, std::size_t, wxStringHash, wxStringEqual> m_index;
    std::unique_ptr<PackageFSHandler> m_reader;
    std::unique_ptr<wxFileSystem> m_readerFs;
    std::unique_ptr<EntryLookup> m_lookup;
    std::vector<Finding> m_findings;
    Totals m_totals;
};
