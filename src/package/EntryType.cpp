// Typing entries by the extension of their name.

#include "package/EntryType.h"

#include <wx/filename.h>
#include <wx/image.h>

namespace
{
// Types an entry by the part of its name after the last dot, asking the registered wxImage
// handlers about whatever isn't HTML. A handler matches by its main extension or one of its
// alternative ones, and the first match in the list decides.
bool HandlerReads(const wxImageHandler& handler, const wxString& extension)
{
    if (handler.GetExtension().IsSameAs(extension, false))
        return true;
    for (const wxString& other : handler.GetAltExtensions())
        if (other.IsSameAs(extension, false))
            return true;
    return false;
}
}

wxString EntryType::Of(const wxString& entryName)
{
    // The folders are cut off first, so that a dot in a folder's name, as in "v1.2/readme", isn't
    // taken for an extension.
    const wxString fileName = entryName.AfterLast('/');
    if (!fileName.Contains("."))
        return text;
    const wxString extension = fileName.AfterLast('.').Lower();
    if (extension == "htm" || extension == "html")
        return page;

    for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node;
         node = node->GetNext())
    {
        const auto* handler = static_cast<const wxImageHandler*>(node->GetData());
        if (!HandlerReads(*handler, extension))
            continue;
        // The view shows a picture page for any type that begins "image/".
        const wxString type = handler->GetMimeType();
        // A handler whose own type doesn't begin so gets one made from the extension, already in
        // lower case: "abc" would give "image/abc".
        return type.StartsWith("image/") ? type : "image/" + extension;
    }
    return text;
}

bool EntryType::NamesPage(const wxString& location)
{
    // The entry's name follows the archive's protocol; an anchor follows it.
    const std::size_t zip = location.rfind("#zip:");
    const wxString name = zip == wxString::npos ? location : location.Mid(zip + 5);
    return Of(name.BeforeFirst('#')) == page;
}
