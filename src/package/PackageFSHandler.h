// The file-system handler that reads entries out of the document package: the
// toolkit's archive handler, with every entry read whole, checked and bounded
// in size before the view sees it, and HTML pages handed over with their
// character set made explicit.
#pragma once

#include "package/PageCharset.h"

#include <wx/fs_arc.h>

#include <cstddef>
#include <string>

class PackageFSHandler : public wxArchiveFSHandler
{
public:
    // The most that one entry may hold once inflated. No page or picture of a
    // real document comes near it; an entry past it is refused, so that a
    // small package can't make the program inflate gigabytes.
    static constexpr std::size_t maxEntrySize = 64 * 1024 * 1024;

    PackageFSHandler();

    // Gives no file for an entry that can't be read whole and correctly or
    // that is larger than maxEntrySize, after logging why.
    wxFSFile* OpenFile(wxFileSystem& fs, const wxString& location) override;

private:
    enum class ReadResult
    {
        Whole,
        TooLarge,
        Damaged, // as the ZIP reader found
        LongerThanHeadersSay,
    };

    // Reads the entry's stream to its end into bytes. declaredSize, when
    // known, is the size that the entry's headers give.
    static ReadResult ReadWhole(wxInputStream& in, wxFileOffset declaredSize, std::string& bytes);

    PageCharset m_charset;

    // The view's file system makes its own handlers from this class
    // information; without it, it would quietly use a plain archive handler.
    wxDECLARE_DYNAMIC_CLASS(PackageFSHandler);
};
