// The named pictures the program carries: the splash card, the toolbar
// images and the window icon. On Windows they are the executable's own
// resources; elsewhere the build embeds the same files in the program.
// Names are found whatever their case, as Windows finds resources.
#pragma once

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

class ResourceLibrary
{
public:
    // The bitmap stored under name. Like the Windows toolkit's bitmap
    // resources, it has light grey (192, 192, 192) as its transparent colour.
    // A name that isn't there is logged as an error and gives an invalid bitmap.
    static wxBitmap GetBitmap(const wxString& name);

    // Every image of the icon stored under name; an empty bundle, and no
    // message, when there is none.
    static wxIconBundle GetIcons(const wxString& name);
};
