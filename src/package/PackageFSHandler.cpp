// Reading an entry of the package whole and within bounds.

#include "package/PackageFSHandler.h"

#include "package/EntryStream.h"
#include "package/EntryType.h"
#include "package/ViewInput.h"
#include "package/WholeStream.h"
#include "page/EntryNames.h"
#include "pictures/PictureSizeLimit.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/thread.h>
#include <wx/zipstrm.h>

#include <memory>
#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(PackageFSHandler, wxArchiveFSHandler);

namespace
{
constexpr unsigned maxEntryMiB = PackageFSHandler::maxEntrySize / (1024 * 1024);

// Whether the archive file ran out while the entry was read: its data went on
// past the end of the file, as in an archive cut short.
bool ArchiveEnded(wxInputStream& entry)
{
    auto* archive = dynamic_cast<wxFilterInputStream*>(&entry);
    return archive && archive->GetFilterInputStream() && archive->GetFilterInputStream()->Eof();
}

// Notes whether an error is logged while it exists, and passes everything on
// to the log target that was active. Not the toolkit's wxLogChain: that one
// flushes the target it passes to when it goes, so the viewer's log would
// show the reader's error in a box of its own at once, and the view's error
// about the same entry in another, rather than both in one dialog.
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

void PackageFSHandler::LogTooLarge(const wxString& location)
{
    wxLogError("Can't read %s: it is larger than the limit of %u MiB for one entry.", location,
               maxEntryMiB);
}

bool PackageFSHandler::CanOpen(const wxString& location)
{
    return m_inlinePictures.CanOpen(location) || wxArchiveFSHandler::CanOpen(location);
}

wxFSFile* PackageFSHandler::OpenFile(wxFileSystem& fs, const wxString& location)
{
    if (m_inlinePictures.CanOpen(location))
        return OpenInlinePicture(fs, location);
    RawEntry raw;
    if (!ReadRaw(fs, location, raw))
        return nullptr;
    if (EntryType::Of(GetRightLocation(raw.location)) == EntryType::page)
        ShownPage().StartPage(raw.location);
    else if (!Fits(raw.bytes))
        return nullptr;
    const wxString package = GetLeftLocation(raw.location);
    wxFSFile* file = Present(
        std::move(raw),
        [&](const std::string& name) {
            return ReadEntry(fs, package + "#zip:" + wxString::FromUTF8(name));
        },
        [&](const std::string& name) {
            return Holds(package + "#zip:" + wxString::FromUTF8(name));
        });
    // The page's other mentions of a picture get its decoding.
    if (auto* stream = file ? dynamic_cast<EntryStream*>(file->GetStream()) : nullptr)
        if (stream->Measured())
            stream->SetPage(&ShownPage());
    return file;
}

wxFSFile* PackageFSHandler::OpenInlinePicture(wxFileSystem& fs, const wxString& location)
{
    std::unique_ptr<wxFSFile> file(m_inlinePictures.OpenFile(fs, location));
    const auto* stream = file ? dynamic_cast<const EntryStream*>(file->GetStream()) : nullptr;
    if (!stream || !Fits(stream->Content()))
        return nullptr;
    return file.release();
}

PagePictures& PackageFSHandler::ShownPage()
{
    // The check's threads open no pictures of a page through here, and have
    // no event loop.
    wxAppConsole* const app = wxAppConsole::GetInstance();
    if (!m_showing->endAsked && app && wxThread::IsMain())
    {
        m_showing->endAsked = true;
        app->CallAfter([showing = std::weak_ptr<Showing>(m_showing)] {
            if (const std::shared_ptr<Showing> ended = showing.lock())
            {
                ended->pictures.StartPage(ended->pictures.PageLocation());
                ended->endAsked = false;
            }
        });
    }
    return m_showing->pictures;
}

bool PackageFSHandler::Fits(std::string_view bytes)
{
    // A picture past the limit of one picture is refused for that, with
    // its reason, and takes nothing from the page.
    const auto size = PictureSizeLimit::Declared(bytes);
    if (!size || size->pixels > PictureSizeLimit::maxPixels || !size->fault.empty())
        return true;
    return ShownPage().Take(size->pixels);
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

    switch (ReadWholeStream(in, maxEntrySize, raw.bytes, declaredSize))
    {
    case WholeRead::Whole:
        break;
    case WholeRead::TooLarge:
        LogTooLarge(entry->GetLocation());
        return false;
    case WholeRead::Damaged:
        // The ZIP reader has logged what it found (an unsupported method, a
        // bad CRC or length, an inflate error), but it says nothing when the
        // file ends inside the entry's data.
        if (ArchiveEnded(in))
            wxLogError("Can't read %s: the archive ends inside the entry.", entry->GetLocation());
        return false;
    case WholeRead::LongerThanDeclared:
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

wxFSFile* PackageFSHandler::Present(RawEntry raw, const EntryReader& readEntry,
                                    const EntryProbe& holdsEntry)
{
    // The view's file system gives its handlers no word of the view's width,
    // so pages are styled for the width the page path takes for a view. The
    // viewer prepares one page at a time, so the page may have the machine's
    // cores.
    const ViewContext target{defaultViewWidth, InlinePictureFSHandler::NewPageLocations(),
                             StyleThreadsForOnePage(), holdsEntry};
    std::optional<ViewInput> input =
        ViewInputOf(raw.location, std::move(raw.bytes), readEntry, target);
    if (!input)
        return nullptr;
    if (!input->inlinePictures.empty())
        InlinePictureFSHandler::Keep(std::move(input->inlinePictures));
    return new wxFSFile(new EntryStream(std::move(input->bytes), raw.location, !input->shownAsText),
                        raw.location, input->mimeType, raw.anchor, raw.time);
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
    if (ReadWholeStream(*file->GetStream(), maxEntrySize, bytes, file->GetStream()->GetLength()) !=
        WholeRead::Whole)
        return std::nullopt;
    return bytes;
}

void PackageFSHandler::Register()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // It opens the inline pictures itself: a handler of them beside it
    // would open one that it refuses.
    wxFileSystem::AddHandler(new PackageFSHandler);
}

bool PackageFSHandler::Holds(const wxString& location)
{
    const wxString name = ArchiveEntryName(GetRightLocation(location));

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
