// Checking a package entry by entry, then link by link.

#include "check/PackageChecker.h"

#include "check/PageQueue.h"
#include "check/ThreadLog.h"
#include "package/EntryType.h"
#include "package/PageLocations.h"
#include "package/ViewInput.h"
#include "page/CharsetDeclaration.h"
#include "page/EntryNames.h"
#include "page/LinkTargets.h"
#include "page/PageCharset.h"
#include "page/ViewMarkup.h"
#include "pictures/SvgImageHandler.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/fs_arc.h>
#include <wx/html/htmlpars.h>
#include <wx/image.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <thread>

namespace
{
// The entries of the pages that the viewer opens itself: the start page and
// the two that its commands open.
const wxString requiredPages[] = {wxString(PageLocations::home).AfterFirst(':'),
                                  wxString(PageLocations::contents).AfterFirst(':'),
                                  wxString(PageLocations::about).AfterFirst(':')};

// Markup that the view doesn't show as its author meant, by the first line
// of it that preparing a page noted.
const struct
{
    int PageScan::*line;
    const char* code;
    Severity severity;
    const char* verb;  // for one page
    const char* verbs; // for more
    const char* what;
} markupNotes[] = {
    {&PageScan::scriptLine, "ignored-script", Severity::Warning, "uses", "use",
     "scripts, which the viewer ignores"},
    {&PageScan::formLine, "ignored-form", Severity::Warning, "uses", "use",
     "forms, which the viewer ignores"},
    {&PageScan::frameLine, "ignored-frame", Severity::Warning, "uses", "use",
     "frames, which the viewer ignores"},
    {&PageScan::inlinePictureLine, "inline-svg", Severity::Info, "draws", "draw",
     "inline SVG pictures, which the viewer shows as pictures of their own, without their links"},
};

// The kind of a link the viewer can't follow: its protocol, or "file" for
// an absolute location in the local file system. Empty for a target that the
// view looks for in the package.
wxString UnfollowableKind(const wxString& target)
{
    const std::size_t meta = target.find_first_of("/:#");
    if (meta == 0 && target[0] == '/')
        return "file";
    if (meta != wxString::npos && target[meta] == ':')
        return target.Left(meta).Lower();
    return wxString();
}

// How many of an entry's first bytes tell whether it is text.
constexpr std::size_t sniffedBytes = 4096;

// Whether bytes shown as plain text read as text: no control characters but
// those of layout, or a byte-order mark of UTF-16.
bool LooksLikeText(const std::string& bytes)
{
    if (bytes.rfind("\xFF\xFE", 0) == 0 || bytes.rfind("\xFE\xFF", 0) == 0)
        return true;
    return std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' &&
               byte != 0x1B;
    });
}

bool IsAscii(const std::string& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The character set that the package reader reads a page in, in a locale of
// the given encoding.
wxString ReadIn(const wxString& systemEncoding, const std::string& bytes)
{
    CharsetChoice choice;
    PageCharset(systemEncoding).PageToUtf8(bytes, &choice);
    return wxString::FromUTF8(choice.charset);
}

// What a link or a picture source written in page looks for, as one target
// for the findings about it: the path joined to the page's folder, with "."
// and ".." resolved and the anchor left out; for a path that leaves the
// package, its first folder outside it, ending in '/'.
wxString GroupTarget(const wxString& page, const wxString& written)
{
    wxString path = written.BeforeFirst('#');
    if (written.StartsWith(EntryLookup::packageName + entryPrefix))
        path = "/" + EntryNameOfLocation(written).BeforeFirst('#');
    unsigned above = 0;
    const wxString entry =
        wxString::FromUTF8(JoinEntryPath(page.utf8_string(), path.utf8_string(), above));
    if (above == 0)
        return entry;
    wxString outside;
    for (unsigned i = 0; i < above; ++i)
        outside += "../";
    return entry.Contains("/") ? outside + entry.BeforeFirst('/') + "/" : outside;
}

// The size of a file that begins as a ZIP archive (with an entry's header)
// but lacks the record that ends one, in its last 64 KiB and 22 bytes, where
// the record and its comment must be: it was cut short. Nothing for any
// other file.
std::optional<std::uint64_t> CutShortAt(const wxString& path)
{
    constexpr std::size_t endRecordSize = 22;
    constexpr std::size_t maxComment = 0xFFFF;
    wxFFile file(path, "rb");
    char start[4] = {};
    if (!file.IsOpened() || file.Read(start, 4) != 4 || std::memcmp(start, "PK\x03\x04", 4) != 0)
        return std::nullopt;
    const wxFileOffset size = file.Length();
    const wxFileOffset tail = std::min<wxFileOffset>(size, endRecordSize + maxComment);
    std::string bytes(static_cast<std::size_t>(tail), '\0');
    if (!file.Seek(size - tail) || file.Read(bytes.data(), bytes.size()) != bytes.size())
        return std::nullopt;
    if (bytes.rfind("PK\x05\x06") != std::string::npos)
        return std::nullopt;
    return static_cast<std::uint64_t>(size);
}

// Why a link or a picture source may have missed, beyond the letter case.
wxString MissHints(const EntryNames& names, const wxString& target)
{
    wxString hints;
    if (!target.empty() && !target.EndsWith("/") && names.count(target + ".gz"))
        hints += "; there is " + ("\"" + target + ".gz\"") +
                 ", but the viewer doesn't uncompress entries: pack the page itself";
    return hints;
}

wxString Quoted(const wxString& text)
{
    return "\"" + text + "\"";
}

// Where a reference written so looked, when that isn't plain from what is
// written: the entry that its group names, or that it leaves the package.
wxString LookedFor(const wxString& written, const wxString& group)
{
    if (group.EndsWith("/"))
        return "; it leads out of the package, into " + Quoted(group);
    return group == written.BeforeFirst('#') ? wxString() : "; it looks for " + Quoted(group);
}

wxString CaseHint(const wxString& caseVariant)
{
    return caseVariant.empty() ? wxString()
                               : "; there is " + Quoted(caseVariant) +
                                     ", but entry names are matched in their letter case";
}

// What the findings about links that the viewer can't follow are grouped
// by: the site ("https://example.org/") or the protocol ("mailto:") that
// they lead to, or "/" for absolute file locations.
wxString UnfollowableGroup(const wxString& target, const wxString& kind)
{
    if (kind == "file")
        return "/";
    const std::size_t site = target.find("://");
    if (site == wxString::npos)
        return kind + ":";
    const std::size_t path = target.find_first_of("/?#", site + 3);
    return target.Left(path == wxString::npos ? target.length() : path) + "/";
}

wxString Megabytes(std::uint64_t bytes)
{
    return wxString::Format("%.1f MB", bytes / 1e6);
}
}

PackageChecker::PackageChecker(const wxString& path, const wxString& name)
    : m_path(path), m_name(name), m_threads(std::max(1u, std::thread::hardware_concurrency())),
      m_reader(new PackageFSHandler), m_readerFs(new wxFileSystem)
{
    wxFileName file(path);
    file.MakeAbsolute();
    m_url = wxFileSystem::FileNameToURL(file);
}

PackageChecker::~PackageChecker() = default;

bool PackageChecker::Check(const Progress& progress)
{
    {
        wxLogNull quiet;
        // The system's own reason, as the toolkit words it; a folder opens as
        // a file on some systems, and reads as none.
        if (wxFileName::DirExists(m_path))
        {
            m_openFailure = "can't open " + m_path + ": " + std::strerror(EISDIR);
            return false;
        }
        FILE* file = wxFopen(m_path, "rb");
        if (!file)
        {
            m_openFailure = "can't open " + m_path + ": " + wxSysErrorMsgStr(wxSysErrorCode());
            return false;
        }
        std::fclose(file);
    }
    if (ListEntries())
    {
        ReadEntries(progress);
        CheckRequiredPages();
        CheckReferences();
        ReportFailingPictures();
        ReportUnreached();
        ReportIgnoredMarkup();
    }
    std::sort(m_findings.begin(), m_findings.end());
    return true;
}

bool PackageChecker::ListEntries()
{
    // The names under which the archive handler finds the entries, in the
    // order in which its catalog lists them.
    ThreadLog log;
    wxFFileInputStream file(m_path);
    wxZipInputStream zip(file);
    std::map<wxString, int> seen;
    while (std::unique_ptr<wxZipEntry> zipEntry{zip.GetNextEntry()})
    {
        if (zipEntry->IsDir())
            continue;
        Entry entry;
        entry.name = zipEntry->GetName(wxPATH_UNIX);
        entry.size = std::max<wxFileOffset>(0, zipEntry->GetSize());
        if (++seen[entry.name] == 2)
            Add(entry.name, 0, Severity::Error, "duplicate-entry",
                "the package holds more than one entry of this name; the viewer reads only one");
        if (seen[entry.name] > 1)
            continue;
        const wxString unlocatable = WhyUnlocatable(entry.name);
        if (!unlocatable.empty())
        {
            entry.kind = Kind::Unlocatable;
            Add(entry.name, 0, Severity::Error, "unlocatable-name",
                "no link can reach this entry: " + unlocatable);
        }
        m_index[entry.name] = m_entries.size();
        m_names.insert(entry.name);
        m_entries.push_back(std::move(entry));
        m_totals.bytes += m_entries.back().size;
    }
    m_totals.entries = m_entries.size();
    if (!log.HasReasons())
        return true;
    if (const std::optional<std::uint64_t> size = CutShortAt(m_path))
    {
        Add(m_name, 0, Severity::Error, "cut-short",
            wxString::Format("the archive is cut short: it ends after %llu bytes, without the "
                             "list of entries that ends a ZIP archive, so the viewer reads ",
                             static_cast<unsigned long long>(*size)) +
                (m_entries.empty()
                     ? wxString("none of its entries")
                     : wxString::Format("only its first %zu entries", m_entries.size())) +
                " (" + log.Reasons() + ")");
        return !m_entries.empty();
    }
    if (m_entries.empty())
    {
        Add(m_name, 0, Severity::Error, "not-a-zip",
            "the viewer can't read this file as a ZIP archive: " + log.Reasons());
        return false;
    }
    Add(m_name, 0, Severity::Error, "damaged-archive",
        wxString::Format("the archive's list of entries ends after %zu entries: ",
                         m_entries.size()) +
            log.Reasons());
    return true;
}

void PackageChecker::ReadEntries(const Progress& progress)
{
    // The toolkit fills a few tables of its own at their first use; filled
    // here, before any other thread runs, the pages' threads only read them.
    PageCharset::ForSystem();
    wxHtmlEntitiesParser().Parse("&amp;");
    // The global converters, whose pointers are set at their first use.
    wxConvISO8859_1.GetMBNulLen();
    wxConvUTF8.GetMBNulLen();
    wxConvLibc.GetMBNulLen();
    wxConvWhateverWorks.GetMBNulLen();
    // The toolkit keeps each thread's log settings in a list that it makes
    // at the first thread's first use, which no other thread must race:
    // made here by a thread that ends before the others start.
    if (m_threads > 1)
        std::thread([]() { ThreadLog first; }).join();

    // The entries are read one after the other, each once, through the one
    // handler, which reads the package's catalogue once; the pages, which
    // don't depend on one another, are checked on the other threads
    // meanwhile, and their results taken in the order of the entries, so
    // that the outcome is the same whatever the number of threads.
    // The lookup of the main thread; made before the others start, as it
    // adds its handler to the toolkit's list that every file system reads.
    m_lookup.reset(new EntryLookup(m_names));
    PageQueue queue(m_threads);
    std::vector<EntryResult> results(m_entries.size());
    std::vector<std::thread> workers;
    for (unsigned i = 1; i < m_threads; ++i)
        workers.emplace_back([this, &queue, &results]() {
            ThreadLog log;
            // A file system of this thread's own, which finds what links lead to.
            EntryLookup lookup(*m_lookup);
            PageQueue::Job job;
            while (queue.Take(job))
            {
                EntryResult& result = results[job.index];
                result = CheckEntry(m_entries[job.index], std::move(job.raw), lookup);
                result.logged = log.Take();
                queue.Done();
            }
        });

    std::size_t others = 0; // the entries read and done on this thread
    // The entries that the view shows as text first, stylesheets among them,
    // as the pages read their stylesheets from what was read of these.
    std::vector<bool> done(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i)
    {
        Entry& entry = m_entries[i];
        const wxString type = EntryType::Of(entry.name);
        if (entry.kind == Kind::Unlocatable || type == EntryType::page || type.StartsWith("image/"))
            continue;
        done[i] = true;
        ++others;
        PackageFSHandler::RawEntry raw;
        if (!ReadRaw(entry, raw))
            continue;
        m_texts.emplace(entry.name.utf8_string(), raw.bytes);
        ReadText(entry, std::move(raw));
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i)
    {
        Entry& entry = m_entries[i];
        if (done[i])
            continue;
        PackageFSHandler::RawEntry raw;
        if (entry.kind != Kind::Unlocatable && ReadRaw(entry, raw))
        {
            const wxString type = EntryType::Of(entry.name);
            if (type == EntryType::page || type.StartsWith("image/"))
            {
                // Pages and pictures, whose parsing and decoding take time. The
                // toolkit decodes SVG into a bitmap of the display's kind,
                // which only the main thread may make.
                entry.kind = type == EntryType::page ? Kind::Page : Kind::Picture;
                if (workers.empty() ||
                    (entry.kind == Kind::Picture && SvgImageHandler::LooksLikeSvg(raw.bytes)))
                {
                    ThreadLog log;
                    results[i] = CheckEntry(entry, std::move(raw), *m_lookup);
                    results[i].logged = log.Take();
                    ++others;
                }
                else
                    queue.Put({i, std::move(raw)});
            }
            else
            {
                ReadText(entry, std::move(raw));
                ++others;
            }
        }
        else
            ++others;
        if (progress)
            progress(others + queue.DoneCount(), m_entries.size());
    }
    queue.Close();
    while (!queue.WaitAll(std::chrono::milliseconds(100)))
        if (progress)
            progress(others + queue.DoneCount(), m_entries.size());
    for (std::thread& worker : workers)
        worker.join();
    if (progress)
        progress(m_entries.size(), m_entries.size());

    for (std::size_t i = 0; i < m_entries.size(); ++i)
    {
        Entry& entry = m_entries[i];
        EntryResult& result = results[i];
        if (!result.done)
            continue;
        for (const ThreadLog::Record& record : result.logged)
            wxLogGeneric(record.level, "%s", record.message);
        entry.kind = result.kind;
        entry.decoding = result.decoding;
        entry.reason = std::move(result.reason);
        entry.scan = std::move(result.scan);
        entry.linkTargets = std::move(result.linkTargets);
        entry.pictureTargets = std::move(result.pictureTargets);
        if (entry.kind == Kind::Page)
        {
            ++m_totals.pages;
            m_totals.links += entry.scan.links.size();
        }
        else if (entry.kind == Kind::Picture)
            ++m_totals.pictures;
        for (Finding& finding : result.findings)
            m_findings.push_back(std::move(finding));
    }
}

std::vector<PackageChecker::Resolution>
PackageChecker::Resolve(const wxString& page, const std::vector<PageReference>& references,
                        EntryLookup& lookup)
{
    std::vector<Resolution> resolved(references.size());
    for (std::size_t i = 0; i < references.size(); ++i)
    {
        // Looked up as the view follows it; its anchor as the author wrote it.
        const wxString& written = references[i].target;
        const wxString& followed = references[i].viewTarget;
        if (written.empty() || followed.empty() || followed[0] == '#' ||
            !UnfollowableKind(written).empty())
            continue;
        Resolution& to = resolved[i];
        to.found = lookup.Find(page, followed, to.entry, to.anchor);
        to.anchor = wxString::FromUTF8(AnchorNameOf(to.anchor.utf8_string()));
        if (!to.found)
            to.caseVariant = lookup.CaseVariant();
    }
    return resolved;
}

PackageChecker::EntryResult PackageChecker::CheckEntry(const Entry& entry,
                                                       PackageFSHandler::RawEntry raw,
                                                       EntryLookup& lookup) const
{
    EntryResult result = entry.kind == Kind::Page ? CheckPage(entry, std::move(raw))
                                                  : ReadPicture(entry, std::move(raw));
    if (entry.kind == Kind::Page)
    {
        result.linkTargets = Resolve(entry.name, result.scan.links, lookup);
        result.pictureTargets = Resolve(entry.name, result.scan.pictures, lookup);
    }
    result.done = true;
    return result;
}

bool PackageChecker::ReadRaw(Entry& entry, PackageFSHandler::RawEntry& raw)
{
    ThreadLog log;
    if (m_reader->ReadRaw(*m_readerFs, Location(entry.name), raw))
        return true;
    entry.kind = Kind::Unreadable;
    entry.reason = log.HasReasons() ? ViewerReason(log.Reasons())
                                    : wxString("the archive handler can't open it");
    Add(entry.name, 0, Severity::Error, "unreadable-entry",
        "the viewer can't read this entry: " + entry.reason);
    return false;
}

void PackageChecker::ReadText(Entry& entry, PackageFSHandler::RawEntry raw)
{
    // The view shows anything that is neither page nor picture as plain text.
    entry.kind = Kind::Text;
    entry.binary = !LooksLikeText(raw.bytes.substr(0, sniffedBytes));
}

PackageChecker::EntryResult PackageChecker::ReadPicture(const Entry& entry,
                                                        PackageFSHandler::RawEntry raw) const
{
    // The view shows a picture as a page that holds only that picture.
    EntryResult result;
    std::unique_ptr<wxFSFile> file;
    {
        ThreadLog log;
        file.reset(PackageFSHandler::Present(std::move(raw), EntryReader()));
        if (!file)
        {
            result.kind = Kind::Unreadable;
            result.reason = log.HasReasons() ? ViewerReason(log.Reasons())
                                             : wxString("the archive handler can't open it");
            result.findings.push_back({entry.name, 0, Severity::Error, "unreadable-entry",
                                       "the viewer can't read this entry: " + result.reason});
            return result;
        }
    }
    result.kind = Kind::Picture;
    result.decoding = Decode(*file, result.reason);
    if (result.decoding == Decoding::Fails)
        result.findings.push_back({entry.name, 0, Severity::Error, "undecodable-picture",
                                   "the viewer can't decode this picture: " + result.reason});
    return result;
}

PackageChecker::EntryResult PackageChecker::CheckPage(const Entry& entry,
                                                      PackageFSHandler::RawEntry raw) const
{
    EntryResult result;
    result.kind = Kind::Page;
    const auto add = [&result, &entry](int line, Severity severity, const wxString& code,
                                       const wxString& message) {
        result.findings.push_back({entry.name, line, severity, code, message});
    };
    // Prepared as the viewer prepares it, its stylesheets read from what the
    // check read of the package; its inline pictures are not kept.
    const std::optional<ViewInput> input = ViewInputOf(
        raw.location, raw.bytes,
        [this](const std::string& name) {
            const auto found = m_texts.find(name);
            return found == m_texts.end() ? std::nullopt
                                          : std::optional<std::string>(found->second);
        },
        ViewContext());
    if (input && input->page)
        result.scan = ScanOf(*input->page);
    if (input && input->page)
        CheckCharset(input->page->charset, raw.bytes, add);
    if (!result.scan.hasTitle)
        add(0, Severity::Warning, "no-title",
            "the page has no TITLE; the window will show " +
                Quoted(wxFileNameFromPath(EntryLookup::packageName + "#zip:" + entry.name)) +
                " as its title");
    if (entry.size > largePageSize)
        add(0, Severity::Info, "large-page",
            "the page holds " + Megabytes(entry.size) + "; the viewer takes seconds to lay it out");
    return result;
}

void PackageChecker::CheckCharset(const CharsetChoice& readIn, const std::string& bytes,
                                  const AddFinding& add)
{
    // The reader hands every page over in UTF-8, so what it made of the page
    // shows only in the page's own bytes.
    const std::vector<CharsetDeclaration>& declarations = readIn.declarations;
    if (declarations.empty() && IsAscii(bytes))
        return;
    // A byte-order mark decides the character set, whatever the page says.
    if (readIn.by == CharsetChoice::By::ByteOrderMark)
        return;

    // How the reader reads a page whose declaration it doesn't follow
    // depends on the locale; these two are the ones that matter.
    wxString inUtf8, inC;
    auto readAs = [&]() {
        inUtf8 = ReadIn("UTF-8", bytes);
        inC = ReadIn("ANSI_X3.4-1968", bytes);
        return inUtf8.IsSameAs(inC)
                   ? inUtf8
                   : inUtf8 + " under a UTF-8 locale and as " + inC + " under the C locale";
    };

    // The declaration that the reader follows, when it can read the page in
    // it; the others count for nothing.
    if (const CharsetDeclaration* declared = FollowedDeclaration(declarations))
    {
        if (readIn.by != CharsetChoice::By::Declaration)
            add(declared->line, Severity::Warning, "unknown-charset",
                "the page declares the character set " +
                    Quoted(wxString::FromUTF8(declared->charset)) +
                    ", which the viewer can't read it in; it reads it as " + readAs());
        return;
    }
    if (!declarations.empty())
        add(declarations[0].line, Severity::Warning, "late-charset",
            "the character-set declaration comes after BODY; the viewer ignores it");
    if (IsAscii(bytes))
        return;
    const wxString undeclaredAs = readAs();
    // Read alike in a UTF-8 and in the C locale, it reads right for most
    // readers; only a locale of another 8-bit encoding may differ.
    const bool alike = inUtf8.IsSameAs(inC);
    add(0, alike ? Severity::Info : Severity::Warning, "undeclared-charset",
        "the page declares no character set and isn't plain ASCII; the viewer reads it as " +
            undeclaredAs + (alike ? " in a UTF-8 and in the C locale" : ""));
}

PackageChecker::Decoding PackageChecker::Decode(wxFSFile& file, wxString& reason) const
{
    ThreadLog log;
    wxImage picture;
    // The view picks the decoder by the content, whatever the name says.
    if (picture.LoadFile(*file.GetStream(), wxBITMAP_TYPE_ANY))
        return Decoding::Decodes;
    reason = log.HasReasons() ? ViewerReason(log.Reasons()) : wxString("no decoder recognises it");
    return Decoding::Fails;
}

bool PackageChecker::DecodesAsPicture(Entry& entry)
{
    if (entry.decoding != Decoding::NotTried)
        return entry.decoding == Decoding::Decodes;
    // A page or a text that a page shows as a picture: read again, once, as
    // the view would read it then.
    ThreadLog log;
    std::unique_ptr<wxFSFile> file(m_reader->OpenFile(*m_readerFs, Location(entry.name)));
    if (file)
        entry.decoding = Decode(*file, entry.reason);
    else
    {
        entry.decoding = Decoding::Fails;
        entry.reason =
            log.HasReasons() ? ViewerReason(log.Reasons()) : wxString("no decoder recognises it");
    }
    return entry.decoding == Decoding::Decodes;
}

void PackageChecker::CheckRequiredPages()
{
    for (const wxString& required : requiredPages)
    {
        if (Find(required))
            continue;
        wxString message = "the package has no " + required + ", which the viewer opens";
        for (const Entry& entry : m_entries)
            if (entry.name.CmpNoCase(required) == 0)
                message += "; there is " + Quoted(entry.name) +
                           ", but entry names are matched in their letter case";
        Add(required, 0, Severity::Error, "missing-page", message);
    }
}

void PackageChecker::CheckReferences()
{
    for (Entry& page : m_entries)
        if (page.kind == Kind::Page)
        {
            CheckLinks(page);
            CheckPictures(page);
            CheckStylesheets(page);
        }

    // What a reader can come to from the pages that the viewer opens itself.
    std::vector<Entry*> reached;
    for (const wxString& required : requiredPages)
        if (Entry* entry = Find(required))
        {
            entry->reached = true;
            reached.push_back(entry);
        }
    while (!reached.empty())
    {
        Entry* from = reached.back();
        reached.pop_back();
        for (std::size_t index : from->leadsTo)
            if (!m_entries[index].reached)
            {
                m_entries[index].reached = true;
                reached.push_back(&m_entries[index]);
            }
    }
}

void PackageChecker::CheckLinks(Entry& page)
{
    for (std::size_t i = 0; i < page.scan.links.size(); ++i)
    {
        const PageReference& link = page.scan.links[i];
        const Resolution& resolved = page.linkTargets[i];
        if (link.target.empty())
            continue;
        const wxString kind = UnfollowableKind(link.target);
        if (!kind.empty())
        {
            Add(page.name, link.line, Severity::Warning, "unfollowable-link",
                "the link to " + Quoted(link.target) + " leads out of the package (" +
                    (kind == "file" ? wxString("an absolute file location") : kind) +
                    "), where the viewer can't follow it",
                UnfollowableGroup(link.target, kind));
            continue;
        }
        const bool inPage = link.viewTarget.StartsWith("#");
        const wxString target = inPage ? page.name : resolved.entry;
        const wxString anchor =
            inPage ? wxString::FromUTF8(AnchorNameOf(link.viewTarget.Mid(1).utf8_string()))
                   : resolved.anchor;
        if (!inPage && !resolved.found)
        {
            const wxString group = GroupTarget(page.name, link.target);
            const wxString message = "the link to " + Quoted(link.target) + " leads to no entry" +
                                     LookedFor(link.target, group) +
                                     CaseHint(resolved.caseVariant) + MissHints(m_names, group);
            Add(page.name, link.line, Severity::Error, "broken-link", message, group);
            continue;
        }
        const Entry* to = Find(target);
        if (!to)
            continue;
        page.leadsTo.push_back(m_index[target]);
        if (to->kind == Kind::Unreadable)
        {
            Add(page.name, link.line, Severity::Error, "broken-link",
                "the link to " + Quoted(link.target) +
                    " leads to an entry that the viewer can't "
                    "read: " +
                    to->reason,
                target);
            continue;
        }
        if (to->kind == Kind::Text && to->binary)
            Add(page.name, link.line, Severity::Warning, "binary-as-text",
                "the link to " + Quoted(link.target) +
                    " leads to an entry that the viewer shows as text, but its bytes aren't "
                    "text; name it with the extension of its type, or leave the link out",
                target);
        // Every page has its top, which a link to "#" alone leads to.
        if (anchor.empty() || anchor == topAnchorName)
            continue;
        if (to->kind != Kind::Page)
            Add(page.name, link.line, Severity::Error, "broken-anchor",
                "the link to " + Quoted(link.target) + " names an anchor, but " + to->name +
                    " is no page and has none",
                target + "#" + anchor);
        else if (to->scan.anchors.count(anchor) == 0)
            Add(page.name, link.line, Severity::Error, "broken-anchor",
                "the link to " + Quoted(link.target) + " names the anchor " + Quoted(anchor) +
                    ", which " + to->name + " doesn't have",
                target + "#" + anchor);
    }
}

void PackageChecker::CheckPictures(Entry& page)
{
    for (std::size_t i = 0; i < page.scan.pictures.size(); ++i)
    {
        const PageReference& picture = page.scan.pictures[i];
        const Resolution& resolved = page.pictureTargets[i];
        if (picture.target.empty())
            continue;
        const wxString& target = resolved.entry;
        if (!UnfollowableKind(picture.target).empty())
        {
            Add(page.name, picture.line, Severity::Error, "missing-picture",
                "the picture " + Quoted(picture.target) +
                    " is outside the package; the viewer shows a missing picture");
            continue;
        }
        if (!resolved.found)
        {
            const wxString group = GroupTarget(page.name, picture.target);
            const wxString message = "the picture " + Quoted(picture.target) +
                                     " is not in the package" + LookedFor(picture.target, group) +
                                     CaseHint(resolved.caseVariant) + MissHints(m_names, group);
            Add(page.name, picture.line, Severity::Error, "missing-picture", message, group);
            continue;
        }
        Entry* to = Find(target);
        if (!to)
            continue;
        page.leadsTo.push_back(m_index[target]);
        // A picture that fails fails on every page that shows it; it is
        // reported once, where it is first shown, with the count of pages.
        if (to->kind == Kind::Unreadable ||
            (to->kind != Kind::Unlocatable && !DecodesAsPicture(*to)))
        {
            if (to->shownBy.empty() || to->shownBy.back().page != &page)
                to->shownBy.push_back({&page, picture.line, picture.target});
        }
    }
}

void PackageChecker::CheckStylesheets(Entry& page)
{
    for (const StylesheetReference& sheet : page.scan.stylesheets)
    {
        const wxString asked =
            "the stylesheet " + Quoted(sheet.href) +
            (sheet.from == page.name ? wxString() : " that " + sheet.from + " imports");
        if (sheet.entry.empty())
        {
            Add(page.name, sheet.line, Severity::Warning, "missing-stylesheet",
                asked + " is outside the package; the viewer styles the page without it",
                sheet.href);
            continue;
        }
        // A stylesheet named like a page or a picture is read by the viewer
        // all the same; the check keeps only the texts' bytes for pages.
        if (const Entry* to = Find(sheet.entry))
        {
            page.leadsTo.push_back(m_index[sheet.entry]);
            if (sheet.found || to->kind != Kind::Text)
                continue;
        }
        Add(page.name, sheet.line, Severity::Warning, "missing-stylesheet",
            asked + " is not in the package" + LookedFor(sheet.href, sheet.entry) +
                CaseHint(m_lookup->CaseVariantOf(sheet.entry)) + MissHints(m_names, sheet.entry) +
                "; the viewer styles the page without it",
            sheet.entry);
    }
}

void PackageChecker::ReportFailingPictures()
{
    for (const Entry& picture : m_entries)
    {
        if (picture.shownBy.empty())
            continue;
        const Entry::Showing& first = picture.shownBy.front();
        const std::size_t pages = picture.shownBy.size();
        Add(first.page->name, first.line, Severity::Error, "undecodable-picture",
            wxString::Format("the viewer can't %s the picture %s, which %zu %s: ",
                             picture.kind == Kind::Unreadable ? "read" : "decode",
                             Quoted(first.target), pages,
                             pages == 1 ? "page shows" : "pages show") +
                picture.reason);
    }
}

void PackageChecker::ReportUnreached()
{
    for (const Entry& entry : m_entries)
        if (!entry.reached && entry.kind != Kind::Unlocatable)
            Add(entry.name, 0, Severity::Info, "unreached-entry",
                "no link or picture leads here from " + requiredPages[0] + ", " + requiredPages[1] +
                    " or " + requiredPages[2]);
}

void PackageChecker::ReportIgnoredMarkup()
{
    for (const auto& note : markupNotes)
    {
        const Entry* first = nullptr;
        int pages = 0;
        for (const Entry& entry : m_entries)
            if (entry.kind == Kind::Page && entry.scan.*note.line != 0)
            {
                ++pages;
                if (!first)
                    first = &entry;
            }
        if (first)
            Add(first->name, first->scan.*note.line, note.severity, note.code,
                wxString::Format("%d %s %s %s; this is the first", pages,
                                 pages == 1 ? "page" : "pages", pages == 1 ? note.verb : note.verbs,
                                 note.what));
    }
}

PackageChecker::Entry* PackageChecker::Find(const wxString& name)
{
    const auto found = m_index.find(name);
    return found == m_index.end() ? nullptr : &m_entries[found->second];
}

wxString PackageChecker::Location(const wxString& entry) const
{
    return m_url + "#zip:" + entry;
}

wxString PackageChecker::ViewerReason(const wxString& reason) const
{
    wxString text = reason;
    text.Replace(m_url + "#zip:", EntryLookup::packageName + "#zip:");
    return text;
}

void PackageChecker::Add(const wxString& entry, int line, Severity severity, const wxString& code,
                         const wxString& message, const wxString& target)
{
    m_findings.push_back({entry, line, severity, code, message, target});
}
