// Reading an entry of the package whole and within bounds.

#include "package/PackageFSHandler.h"

#include "package/EntryStream.h"
#include "package/EntryType.h"
#include "package/InlinePictureFSHandler.h"
#include "package/PageCharset.h"
#include "package/PagePreparation.h"
#include "pictures/PictureAdmission.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <memory>
#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(PackageFSHandler, wxArchiveFSHandler);

namespace
{
constexpr std::size_t chunkSize = 64 * 1024;
constexpr unsigned maxEntryMiB = PackageFSHandler::maxEntrySize / (1024 * 1024);

void LogTooLarge(const wxString& location)
{
    wxLogError("Can't read %s: it is larger than the limit of %u MiB for one entry.", location,
               maxEntryMiB);
}

// Whether the archive file ran out while the entry was read: its data went on
// past the end of the file, as in an archive cut short.
bool ArchiveEnded(wxInputStream& entry)
{
    auto* archive = dynamic_cast<wxFilterInputStream*>(&entry);
    return archive && archive->GetFilterInputStream() && archive->GetFilterInputStream()->Eof();
}

// Notes whether an error is logged while it exists, and passes everything on
// to the log target that was active.
class ErrorWatch : public wxLog
{
public:
    ErrorWatch() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~ErrorWatch() override { wxLog::SetActiveTarget(m_previous); }
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

    bool SawError() const { return m_sawError; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override
    {
        m_sawError = m_sawError || level <= wxLOG_Error;
        if (m_previous)
            m_previous->LogRecord(level, msg, info);
    }

private:
    wxLog* m_previous;
    bool m_sawError = false;
};
}

wxFSFile* PackageFSHandler::OpenFile(wxFileSystem& fs, const wxString& location)
{
    RawEntry raw;
    if (!ReadRaw(fs, location, raw))
        return nullptr;
    const wxString package = GetLeftLocation(raw.location);
    return Present(std::move(raw), [&](const std::string& name) {
        return ReadEntry(fs, package + "#zip:" + wxString::FromUTF8(name));
    });
}

bool PackageFSHandler::ReadRaw(wxFileSystem& fs, const wxString& location, RawEntry& raw)
{
    std::unique_ptr<wxFSFile> entry;
    bool explained = false;
    {
        ErrorWatch watch;
        entry.reset(wxArchiveFSHandler::OpenFile(fs, location));
        explained = watch.SawError();
    }
    if (!entry)
    {
        // The archive handler gives no file, and says nothing, both for an
        // entry that the package doesn't hold and for one whose local header
        // doesn't agree with the catalogue or lacks the sizes it promises.
        if (!explained && Holds(location))
            wxLogError("Can't read %s: its headers in the package are damaged.", location);
        return false;
    }
    wxInputStream& in = *entry->GetStream();

    // The size in the headers may lie, so it only spares reading an entry
    // that says itself too large; the reading stops at the limit anyway.
    const wxFileOffset declaredSize = in.GetLength();
    if (declaredSize != wxInvalidOffset &&
        (declaredSize < 0 || static_cast<unsigned long long>(declaredSize) > maxEntrySize))
    {
        LogTooLarge(entry->GetLocation());
        return false;
    }

    raw.bytes.clear();
    switch (ReadWhole(in, declaredSize, raw.bytes))
    {
    case ReadResult::Whole:
        break;
    case ReadResult::TooLarge:
        LogTooLarge(entry->GetLocation());
        return false;
    case ReadResult::Damaged:
        // The ZIP reader has logged what it found (an unsupported method, a
        // bad CRC or length, an inflate error), but it says nothing when the
        // file ends inside the entry's data.
        if (ArchiveEnded(in))
            wxLogError("Can't read %s: the archive ends inside the entry.", entry->GetLocation());
        return false;
    case ReadResult::LongerThanHeadersSay:
        // The reader trusts sizes that follow the data over those it was
        // given first, and lets this pass.
        wxLogError("Can't read %s: it holds more data than its headers say.", entry->GetLocation());
        return false;
    }
    raw.location = entry->GetLocation();
    raw.anchor = entry->GetAnchor();
    raw.time = entry->GetModificationTime();
    return true;
}

wxFSFile* PackageFSHandler::Present(RawEntry raw, const EntryReader& readEntry)
{
    std::string& bytes = raw.bytes;
    // Every page and text reaches the view in UTF-8. A page says so in a
    // META element of its own at its very start, where the view's search
    // finds it first, so that the view decodes the page in one pass; a
    // character set in the MIME type would have it decode block by block.
    const wxString entryName = GetRightLocation(raw.location);
    wxString mimeType = EntryType::Of(entryName);
    std::shared_ptr<const ViewMarkup> pageNotes;
    if (mimeType == EntryType::page)
    {
        ViewMarkup page = PreparePage(bytes, entryName.utf8_string(), readEntry);
        if (!page.limitsReached.empty())
        {
            wxString limits;
            for (const std::string& limit : page.limitsReached)
                limits += (limits.empty() ? "" : "; ") + wxString::FromUTF8(limit);
            wxLogWarning("%s is shown in part: %s.", raw.location, limits);
        }
        bytes = std::move(page.markup);
        pageNotes = std::make_shared<const ViewMarkup>(std::move(page));
    }
    else if (mimeType == EntryType::text)
    {
        bytes = PageCharset::ForSystem().TextToUtf8(bytes);
        mimeType += "; charset=UTF-8";
    }
    // Any entry may be a picture of a page, whatever its name. An entry shown
    // as a picture is admitted here, measured against the pixel limit and
    // for GIF written again by giflib; one shown as text, whose bytes may
    // begin like a picture's, is measured when a page shows it as a picture
    // (GuardedImageHandler), and decoded by giflib if it is a GIF.
    const bool shownAsText = mimeType == EntryType::page || mimeType.StartsWith(EntryType::text);
    if (!shownAsText && !PictureAdmission::Admit(bytes, raw.location))
        return nullptr;
    auto* stream = new EntryStream(std::move(bytes), raw.location, !shownAsText);
    stream->SetPage(std::move(pageNotes));
    return new wxFSFile(stream, raw.location, mimeType, raw.anchor, raw.time);
}

std::optional<std::string> PackageFSHandler::ReadEntry(wxFileSystem& fs, const wxString& location)
{
    // A stylesheet that can't be read leaves the page unstyled by it, as in
    // a browser, without a word.
    wxLogNull quiet;
    std::unique_ptr<wxFSFile> file(wxArchiveFSHandler::OpenFile(fs, location));
    if (!file || !file->GetStream())
        return std::nullopt;
    std::string bytes;
    if (ReadWhole(*file->GetStream(), file->GetStream()->GetLength(), bytes) != ReadResult::Whole)
        return std::nullopt;
    return bytes;
}

void PackageFSHandler::Register()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    wxFileSystem::AddHandler(new PackageFSHandler);
    InlinePictureFSHandler::Register();
}

bool PackageFSHandler::Holds(const wxString& location)
{
    // The entry's name as the archive handler looks it up.
    wxString name = GetRightLocation(location);
    if (name.Contains("./"))
    {
        wxFileName path(name.StartsWith("/") ? name : "/" + name, wxPATH_UNIX);
        path.Normalize(wxPATH_NORM_DOTS, "/", wxPATH_UNIX);
        name = path.GetFullPath(wxPATH_UNIX);
    }
    if (name.StartsWith("/"))
        name.erase(0, 1);

    // The view tries every link and picture first beside the page, so most
    // lookups of a page fail once: the names are read once per package.
    const wxString package = GetLeftLocation(location);
    auto catalogue = m_catalogues.find(package);
    if (catalogue == m_catalogues.end())
        catalogue = m_catalogues.emplace(package, Catalogue(package)).first;
    return catalogue->second.count(name) != 0;
}

std::set<wxString> PackageFSHandler::Catalogue(const wxString& package)
{
    // A file system of its own, without the current folder of the caller's:
    // with it, the package's own name would be looked up inside the package.
    wxLogNull quiet;
    wxFileSystem plain;
    std::unique_ptr<wxFSFile> file(plain.OpenFile(package));
    std::set<wxString> names;
    if (!file || !file->GetStream())
        return names;
    wxZipInputStream zip(*file->GetStream());
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()})
        names.insert(entry->GetName(wxPATH_UNIX));
    return names;
}

PackageFSHandler::ReadResult
PackageFSHandler::ReadWhole(wxInputStream& in, wxFileOffset declaredSize, std::string& bytes)
{
    // An entry that holds more than its headers say is damaged whatever it
    // holds, so nothing past the declared size is kept: the rest is only read
    // on, up to the limit, to tell a damaged entry from one that is too large.
    const bool sizeKnown = declaredSize != wxInvalidOffset;
    const std::size_t kept = sizeKnown ? static_cast<std::size_t>(declaredSize) : maxEntrySize;
    if (sizeKnown)
        bytes.reserve(kept);

    char chunk[chunkSize];
    std::size_t total = 0;
    for (;;)
    {
        const std::size_t got = in.Read(chunk, sizeof chunk).LastRead();
        total += got;
        if (total > maxEntrySize)
            return ReadResult::TooLarge;
        const std::size_t keep = std::min(got, kept - bytes.size());
        // Without a declared size, grow by doubling, but never past the limit.
        if (bytes.size() + keep > bytes.capacity())
            bytes.reserve(
                std::min(maxEntrySize, std::max(bytes.size() + keep, 2 * bytes.capacity())));
        bytes.append(chunk, keep);
        if (got == 0 || !in.IsOk())
            break;
    }
    // The ZIP reader ends an entry with EOF only when its length and CRC
    // matched; anything else is an error.
    if (!in.Eof())
        return ReadResult::Damaged;
    return total == bytes.size() ? ReadResult::Whole : ReadResult::LongerThanHeadersSay;
}
