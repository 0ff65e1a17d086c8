// Plain text as a page of preformatted lines.

#include "package/PlainTextFilter.h"

#include "package/PackageFSHandler.h"

#include <wx/filesys.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/strconv.h>

#include <string>

wxIMPLEMENT_DYNAMIC_CLASS(PlainTextFilter, wxHtmlFilter);

namespace
{
const wxString charsetParameter = "; charset=";

// Reads the stream to its end, or false past the bound on one entry: a text
// from outside the package, through a "file:" link, has no other bound.
bool ReadBounded(wxInputStream& in, std::string& bytes)
{
    char chunk[64 * 1024];
    for (;;)
    {
        const std::size_t got = in.Read(chunk, sizeof chunk).LastRead();
        bytes.append(chunk, got);
        if (bytes.size() > PackageFSHandler::maxEntrySize)
            return false;
        if (got == 0 || !in.IsOk())
            return true;
    }
}
}

void PlainTextFilter::Register()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    wxHtmlWindow::AddFilter(new PlainTextFilter);
}

bool PlainTextFilter::CanRead(const wxFSFile& file) const
{
    return file.GetMimeType().StartsWith("text/plain");
}

wxString PlainTextFilter::ReadFile(const wxFSFile& file) const
{
    wxInputStream* in = file.GetStream();
    if (!in)
        return wxString();
    std::string bytes;
    if (!ReadBounded(*in, bytes))
    {
        wxLogError("Can't read %s: it is larger than the limit of %u MiB for one entry.",
                   file.GetLocation(),
                   static_cast<unsigned>(PackageFSHandler::maxEntrySize / (1024 * 1024)));
        return wxString();
    }

    std::string page = "<HTML><BODY><PRE>\n";
    page.reserve(bytes.size() + bytes.size() / 8 + 64);
    for (char c : bytes)
    {
        switch (c)
        {
        case '&':
            page += "&amp;";
            break;
        case '<':
            page += "&lt;";
            break;
        case '>':
            page += "&gt;";
            break;
        default:
            page += c;
        }
    }
    page += "\n</PRE></BODY></HTML>";

    // Without a character set in its MIME type, a text is ISO-8859-1, as
    // for the toolkit's own reader.
    const wxString mimeType = file.GetMimeType();
    const int charsetAt = mimeType.Find(charsetParameter);
    if (charsetAt == wxNOT_FOUND)
        return wxString(page.data(), wxConvISO8859_1, page.size());
    wxCSConv conv(mimeType.Mid(charsetAt + charsetParameter.length()));
    const wxString decoded(page.data(), conv, page.size());
    return decoded.empty() ? wxString(page.data(), wxConvISO8859_1, page.size()) : decoded;
}
