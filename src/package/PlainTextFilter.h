// The view's reader of plain-text entries: the text in one block of
// monospaced lines, with "&", "<" and ">" shown as they are, decoded in the
// character set that the entry's MIME type names, as pages are. (The
// toolkit's own reader takes every text for ISO-8859-1.)
#pragma once

#include <wx/html/htmlfilt.h>

class PlainTextFilter : public wxHtmlFilter
{
public:
    // Adds the filter to the view's filters, once a process.
    static void Register();

    // Reads entries whose MIME type begins with "text/plain".
    bool CanRead(const wxFSFile& file) const override;
    wxString ReadFile(const wxFSFile& file) const override;

private:
    wxDECLARE_DYNAMIC_CLASS(PlainTextFilter);
};
