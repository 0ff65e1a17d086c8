// Plain text as a page of preformatted lines.

#include "package/PlainTextFilter.h"

#include "package/PackageFSHandler.h"
#include "package/ViewInput.h"
#include "package/WholeStream.h"

#include <wx/filesys.h>
#include <wx/html/htmlwin.h>
#include <wx/strconv.h>

#include <string>

wxIMPLEMENT_DYNAMIC_CLASS(PlainTextFilter, wxHtmlFilter);

namespace
{
const wxString charsetParameter = "; charset=";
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
    // A text from outside the package, through a "file:" link, has no other
    // bound than this one; one that fails part way is shown as far as it was
    // read.
    std::string bytes;
    if (ReadWholeStream(*in, PackageFSHandler::maxEntrySize, bytes) == WholeRead::TooLarge)
    {
        PackageFSHandler::LogTooLarge(file.GetLocation());
        return wxString();
    }
    const std::string page = TextPage(bytes);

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
