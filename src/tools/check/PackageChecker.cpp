// Checking a package entry by entry, then link by link.

#include "check/PackageChecker.h"

#include "check/EntryName.h"
#include "check/ReasonLog.h"
#include "frame/PageLocations.h"
#include "package/EntryStream.h"
#include "package/LinkTargets.h"
#include "package/PackageFSHandler.h"
#include "package/PageCharset.h"
#include "package/PagePreparation.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <map>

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
    unsigned ViewMarkup::*line;
    const char* code;
    Severity severity;
    const char* verb;  // for one page
    const char* verbs; // for more
    const char* what;
} markupNotes[] = {
    {&ViewMarkup::scriptLine, "ignored-script", Severity::Warning, "uses", "use",
     "scripts, which the viewer ignores"},
    {&ViewMarkup::formLine, "ignored-form", Severity::Warning, "uses", "use",
     "forms, which the viewer ignores"},
    {&ViewMarkup::frameLine, "ignored-frame", Severity::Warning, "uses", "use",
     "frames, which the viewer ignores"},
    {&ViewMarkup::inlinePictureLine, "inline-svg", Severity::Info, "draws", "draw",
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

bool IsAscii(const std::string& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The encoding that the package reader settles on for a page that declares
// nothing, in the given locale's encoding.
wxString UndeclaredEncoding(const wxString& systemEncoding, const std::string& bytes)
{
    // Hiding the word that the reader looks for spares it the toolkit's parse
    // of the whole page in search of a declaration that isn't there, and
    // changes no byte's validity in any encoding.
    std::string page = bytes;
    static const char word[] = "charset";
    for (std::size_t at = page.find('='); at != std::string::npos; at = page.find('=', at + 1))
        if (at >= 7 && std::equal(word, word + 7, page.begin() + (at - 7), [](char a, char b) {
                return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
            }))
            page[at] = '_';
    // The reader keeps a UTF-8 page as it is, and re-encodes one that it
    // reads in another character set.
    if (PageCharset(systemEncoding).PageToUtf8(page) == page)
        return "UTF-8";
    return systemEncoding.StartsWith("UTF") || systemEncoding.StartsWith("ANSI")
               ? wxString("Windows-1252")
               : systemEncoding + " or Windows-1252";
}

wxString Quoted(const wxString& text)
{
    return "\"" + text + "\"";
}

wxString Megabytes(std::uint64_t bytes)
{
    return wxString::Format("%.1f MB", bytes / 1e6);
}
}

PackageChecker::PackageChecker(const wxString& path, const wxString& name)
    : m_path(path), m_name(name), m_reader(new PackageFSHandler), m_readerFs(new wxFileSystem)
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
        wxFFile file(m_path, "rb");
        if (!wxFileName::FileExists(m_path) || !file.IsOpened())
        {
            m_openFailure = "can't open " + m_path;
            return false;
        }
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
    ReasonLog log;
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
    if (log.Empty())
        return true;
    if (m_entries.empty())
    {
        Add(m_name, 0, Severity::Error, "not-a-zip",
            "the viewer can't read this file as a ZIP archive: " + log.Text());
        return false;
    }
    Add(m_name, 0, Severity::Error, "damaged-archive",
        wxString::Format("the archive's list of entries ends after %zu entries: ",
                         m_entries.size()) +
            log.Text());
    return true;
}

void PackageChecker::ReadEntries(const Progress& progress)
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
    {
        Entry& entry = m_entries[i];
        if (entry.kind != Kind::Unlocatable)
            ReadEntry(entry);
        if (progress)
            progress(i + 1, m_entries.size());
    }
}

void PackageChecker::ReadEntry(Entry& entry)
{
    std::unique_ptr<wxFSFile> file;
    {
        ReasonLog log;
        file.reset(m_reader->OpenFile(*m_readerFs, Location(entry.name)));
        if (!file)
        {
            entry.kind = Kind::Unreadable;
            entry.reason = log.Empty() ? wxString("the archive handler can't open it")
                                       : ViewerReason(log.Text());
            Add(entry.name, 0, Severity::Error, "unreadable-entry",
                "the viewer can't read this entry: " + entry.reason);
            return;
        }
    }

    // The view shows an entry by its type: pages through the toolkit's HTML
    // filter, pictures as a page that holds only that picture, anything else
    // as plain text.
    const wxString mimeType = file->GetMimeType();
    if (mimeType.StartsWith("text/html"))
    {
        entry.kind = Kind::Page;
        ++m_totals.pages;
        const auto* stream = dynamic_cast<const EntryStream*>(file->GetStream());
        entry.page =
            stream && stream->Page() ? stream->Page() : std::make_shared<const ViewMarkup>();
        m_totals.links += entry.page->links.size();
        CheckCharset(entry);
        if (!entry.page->hasTitle)
            Add(entry.name, 0, Severity::Warning, "no-title",
                "the page has no TITLE; the window will show " +
                    Quoted(wxFileNameFromPath(EntryLookup::packageName + "#zip:" + entry.name)) +
                    " as its title");
        if (entry.size > largePageSize)
            Add(entry.name, 0, Severity::Info, "large-page",
                "the page holds " + Megabytes(entry.size) +
                    "; the viewer takes seconds to lay it out");
    }
    else if (mimeType.StartsWith("image/"))
    {
        entry.kind = Kind::Picture;
        ++m_totals.pictures;
        DecodesAsPicture(entry);
        if (entry.decoding == Decoding::Fails)
            Add(entry.name, 0, Severity::Error, "undecodable-picture",
                "the viewer can't decode this picture: " + entry.reason);
    }
    else
        entry.kind = Kind::Text;
}

void PackageChecker::CheckCharset(const Entry& entry)
{
    // The reader hands every page over in UTF-8, so what it made of the page
    // shows only in the page's own bytes.
    const std::vector<CharsetDeclaration>& declarations = entry.page->charsetDeclarations;
    std::string bytes;
    {
        wxLogNull quiet;
        wxArchiveFSHandler plain;
        std::unique_ptr<wxFSFile> raw(plain.OpenFile(*m_readerFs, Location(entry.name)));
        if (!raw)
            return;
        wxInputStream& in = *raw->GetStream();
        char chunk[64 * 1024];
        while (in.Read(chunk, sizeof chunk).LastRead() > 0)
            bytes.append(chunk, in.LastRead());
    }
    if (declarations.empty() && IsAscii(bytes))
        return;
    // A byte-order mark decides the character set, whatever the page says.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0 || bytes.rfind("\xFF\xFE", 0) == 0 ||
        bytes.rfind("\xFE\xFF", 0) == 0)
        return;

    // How the reader reads a page that declares nothing depends on the
    // locale; these two are the ones that matter.
    wxString inUtf8, inC;
    auto readAs = [&]() {
        inUtf8 = UndeclaredEncoding("UTF-8", bytes);
        inC = UndeclaredEncoding("ANSI_X3.4-1968", bytes);
        return inUtf8.IsSameAs(inC)
                   ? inUtf8
                   : inUtf8 + " under a UTF-8 locale and as " + inC + " under the C locale";
    };

    // The reader heeds the first declaration before BODY.
    const auto declared = std::find_if(declarations.begin(), declarations.end(),
                                       [](const CharsetDeclaration& d) { return d.inHead; });
    if (declared != declarations.end())
    {
        wxCSConv conv(wxString::FromUTF8(declared->charset));
        if (!conv.IsOk() || conv.ToWChar(nullptr, 0, bytes.data(), bytes.size()) == wxCONV_FAILED)
            Add(entry.name, declared->line, Severity::Warning, "unknown-charset",
                "the page declares the character set " +
                    Quoted(wxString::FromUTF8(declared->charset)) +
                    ", which the viewer can't read it in; it reads it as " + readAs());
        return;
    }
    if (!declarations.empty())
        Add(entry.name, declarations[0].line, Severity::Warning, "late-charset",
            "the character-set declaration comes after BODY; the viewer ignores it");
    if (IsAscii(bytes))
        return;
    const wxString undeclaredAs = readAs();
    // Read alike in a UTF-8 and in the C locale, it reads right for most
    // readers; only a locale of another 8-bit encoding may differ.
    const bool alike = inUtf8.IsSameAs(inC);
    Add(entry.name, 0, alike ? Severity::Info : Severity::Warning, "undeclared-charset",
        "the page declares no character set and isn't plain ASCII; the viewer reads it as " +
            undeclaredAs + (alike ? " in a UTF-8 and in the C locale" : ""));
}

bool PackageChecker::DecodesAsPicture(Entry& entry)
{
    if (entry.decoding != Decoding::NotTried)
        return entry.decoding == Decoding::Decodes;
    ReasonLog log;
    std::unique_ptr<wxFSFile> file(m_reader->OpenFile(*m_readerFs, Location(entry.name)));
    wxImage picture;
    // The view picks the decoder by the content, whatever the name says.
    const bool decodes = file && picture.LoadFile(*file->GetStream(), wxBITMAP_TYPE_ANY);
    entry.decoding = decodes ? Decoding::Decodes : Decoding::Fails;
    if (!decodes)
        entry.reason =
            log.Empty() ? wxString("no decoder recognises it") : ViewerReason(log.Text());
    return decodes;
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
    m_lookup.reset(new EntryLookup(m_names));
    for (Entry& page : m_entries)
        if (page.kind == Kind::Page)
        {
            CheckLinks(page);
            CheckPictures(page);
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
    EntryLookup& lookup = *m_lookup;
    std::map<wxString, int> unfollowable;
    wxString firstUnfollowable;
    int firstUnfollowableLine = 0;
    int unfollowableCount = 0;

    for (const PageLink& link : page.page->links)
    {
        const wxString written = wxString::FromUTF8(link.target);
        if (written.empty())
            continue;
        const wxString kind = UnfollowableKind(written);
        if (!kind.empty())
        {
            ++unfollowable[kind];
            ++unfollowableCount;
            if (firstUnfollowable.empty())
            {
                firstUnfollowable = written;
                firstUnfollowableLine = static_cast<int>(link.line);
            }
            continue;
        }
        const int line = static_cast<int>(link.line);
        // Looked up as the view follows it; its anchor as the author wrote it.
        const wxString viewTarget = wxString::FromUTF8(link.viewTarget);
        wxString target = page.name;
        wxString anchor = viewTarget.Mid(1);
        const bool found =
            viewTarget.StartsWith("#") || lookup.Find(page.name, viewTarget, target, anchor);
        anchor = wxString::FromUTF8(AnchorNameOf(anchor.utf8_string()));
        if (!found)
        {
            wxString message = "the link to " + Quoted(written) + " leads to no entry";
            if (!lookup.CaseVariant().empty())
                message += "; there is " + Quoted(lookup.CaseVariant()) +
                           ", but entry names are matched in their letter case";
            Add(page.name, line, Severity::Error, "broken-link", message);
            continue;
        }
        const Entry* to = Find(target);
        if (!to)
            continue;
        page.leadsTo.push_back(m_index[target]);
        if (to->kind == Kind::Unreadable)
        {
            Add(page.name, line, Severity::Error, "broken-link",
                "the link to " + Quoted(written) +
                    " leads to an entry that the viewer can't "
                    "read: " +
                    to->reason);
            continue;
        }
        // Every page has its top, which a link to "#" alone leads to.
        if (anchor.empty() || anchor == topAnchorName)
            continue;
        if (to->kind != Kind::Page)
            Add(page.name, line, Severity::Error, "broken-anchor",
                "the link to " + Quoted(written) + " names an anchor, but " + to->name +
                    " is no page and has none");
        else if (to->page->anchors.count(anchor.utf8_string()) == 0)
            Add(page.name, line, Severity::Error, "broken-anchor",
                "the link to " + Quoted(written) + " names the anchor " + Quoted(anchor) +
                    ", which " + to->name + " doesn't have");
    }

    if (unfollowableCount > 0)
    {
        wxString kinds;
        for (const auto& [kind, count] : unfollowable)
            kinds += wxString::Format("%s%d %s", kinds.empty() ? "" : ", ", count,
                                      kind == "file" ? "absolute file" : kind);
        Add(page.name, firstUnfollowableLine, Severity::Warning, "unfollowable-link",
            wxString::Format("%d %s that the viewer can't follow (%s), the first to ",
                             unfollowableCount, unfollowableCount == 1 ? "link" : "links", kinds) +
                Quoted(firstUnfollowable));
    }
}

void PackageChecker::CheckPictures(Entry& page)
{
    EntryLookup& lookup = *m_lookup;
    for (const PageLink& picture : page.page->pictures)
    {
        const wxString written = wxString::FromUTF8(picture.target);
        const int line = static_cast<int>(picture.line);
        if (written.empty())
            continue;
        wxString target, anchor;
        if (!UnfollowableKind(written).empty())
        {
            Add(page.name, line, Severity::Error, "missing-picture",
                "the picture " + Quoted(written) +
                    " is outside the package; the viewer shows a missing picture");
            continue;
        }
        if (!lookup.Find(page.name, wxString::FromUTF8(picture.viewTarget), target, anchor))
        {
            wxString message = "the picture " + Quoted(written) + " is not in the package";
            if (!lookup.CaseVariant().empty())
                message += "; there is " + Quoted(lookup.CaseVariant()) +
                           ", but entry names are matched in their letter case";
            Add(page.name, line, Severity::Error, "missing-picture", message);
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
                to->shownBy.push_back({&page, line, written});
        }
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
            if (entry.kind == Kind::Page && (*entry.page).*note.line != 0)
            {
                ++pages;
                if (!first)
                    first = &entry;
            }
        if (first)
            Add(first->name, static_cast<int>((*first->page).*note.line), note.severity, note.code,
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
                         const wxString& message)
{
    m_findings.push_back({entry, line, severity, code, message});
}
