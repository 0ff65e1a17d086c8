// The MIME type by which the view shows an entry of the document package,
// from the extension of its name: a table of the program's own, so that what
// a page is doesn't depend on the system's file-type database, and every
// picture that a registered decoder reads shows as a picture.
#pragma once

#include <wx/string.h>

namespace EntryType
{
constexpr const char* page = "text/html";
constexpr const char* text = "text/plain";

// "text/html" for htm and html, an image type for the extensions of every
// registered picture decoder, in any letter case; "text/plain" for txt and
// anything else, and for a name without an extension.
wxString Of(const wxString& entryName);

// Whether a location of the package, with or without an anchor, names a
// page, which is no picture whatever an IMG says: the view asks before it
// opens a picture, so that a page named as one isn't prepared for nothing.
bool NamesPage(const wxString& location);
}
