// The file-system handler that reads entries out of the document package: the
// toolkit's archive handler, with every entry read whole, checked and bounded
// in size before the view sees it, typed by the program's own table, and
// pages and texts handed over in UTF-8, pages with their id-marked sections
// made anchors. It also opens the pages' inline pictures, so that every
// picture a page shows passes here, within one budget for the page.
#pragma once

#include "package/InlinePictureFSHandler.h"
#include "page/PagePreparation.h"
#include "pictures/PagePictures.h"

#include <wx/datetime.h>
#include <wx/fs_arc.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class PackageFSHandler : public wxArchiveFSHandler
{
public:
    // The most that one entry may hold once inflated. No page or picture of a
    // real document comes near it; an entry past it is refused, so that a
    // small package can't make the program inflate gigabytes.
    static constexpr std::size_t maxEntrySize = 64 * 1024 * 1024;
    // Logs that what location names is past maxEntrySize.
    static void LogTooLarge(const wxString& location);

    // Adds the handler to the file system's handlers, once a process: every
    // handler on that list would try a failing entry again and report it
    // again, and start-up may run more than once in a process.
    static void Register();

    // Entries of the package and the pages' inline pictures.
    bool CanOpen(const wxString& location) override;
    // Gives no file for an entry that can't be read whole and correctly or
    // that is larger than maxEntrySize, after logging why, and none for a
    // picture past the budget of the page it is shown on (PagePictures).
    wxFSFile* OpenFile(wxFileSystem& fs, const wxString& location) override;

    // An entry as the package holds it, read whole and checked.
    struct RawEntry
    {
        wxString location; // without the anchor
        wxString anchor;
        wxDateTime time;
        std::string bytes;
    };

    // The first half of OpenFile: reads the entry whole, checked and within
    // bounds, into raw. Returns false, after logging why, when it can't.
    bool ReadRaw(wxFileSystem& fs, const wxString& location, RawEntry& raw);

    // The second half of OpenFile: the file that the view gets for an entry
    // that ReadRaw read, as ViewInputOf makes it (a page's stylesheets read
    // with readEntry, its pictures looked up with holdsEntry), a page's
    // inline pictures kept for the view to open.
    // Gives no file, after logging why, for a picture past the pixel limit;
    // may run on any thread that has a log target of its own.
    static wxFSFile* Present(RawEntry raw, const EntryReader& readEntry,
                             const EntryProbe& holdsEntry = {});

private:
    // Whether the package's catalogue lists the entry that location names.
    bool Holds(const wxString& location);
    // The bytes of another entry of the package, read whole, or nothing.
    std::optional<std::string> ReadEntry(wxFileSystem& fs, const wxString& location);
    // The names of a package's entries, as its central directory lists them.
    static std::set<wxString> Catalogue(const wxString& package);

    // The budget of the page being shown, which the view's next event
    // starts again (ShownPage).
    struct Showing
    {
        PagePictures pictures;
        bool endAsked = false;
    };
    // The pictures of the page that the view shows now. The view opens a
    // page and then its pictures, and opens them again when it lays the page
    // out anew (zoomed), each within one event of its own: a page's budget
    // starts with the page, and again when the event loop has run.
    PagePictures& ShownPage();
    // Whether the page shown has room for the picture of these bytes.
    bool Fits(std::string_view bytes);
    wxFSFile* OpenInlinePicture(wxFileSystem& fs, const wxString& location);

    // The catalogues read by Holds, by package.
    std::map<wxString, std::set<wxString>> m_catalogues;
    std::shared_ptr<Showing> m_showing = std::make_shared<Showing>();
    InlinePictureFSHandler m_inlinePictures;

    // The view's file system makes its own handlers from this class
    // information; without it, it would quietly use a plain archive handler.
    wxDECLARE_DYNAMIC_CLASS(PackageFSHandler);
};
