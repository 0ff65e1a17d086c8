// The toolkit without a display, for the fuzz targets only: the tests run the
// real toolkit under an X server.

#include "HeadlessToolkit.h"

#include <wx/artprov.h>
#include <wx/font.h>
#include <wx/init.h>
#include <wx/settings.h>

#include <cstdio>
#include <cstdlib>

// The GTK port reads the theme's colours and fonts from GTK's style
// machinery, which aborts the process when there is no display. These
// definitions take the place of the toolkit's own in this program (the
// dynamic linker finds a program's definition first), with a plain light
// theme's values.
wxColour wxSystemSettingsNative::GetColour(wxSystemColour index)
{
    switch (index)
    {
    case wxSYS_COLOUR_WINDOWTEXT:
    case wxSYS_COLOUR_BTNTEXT:
    case wxSYS_COLOUR_MENUTEXT:
    case wxSYS_COLOUR_CAPTIONTEXT:
    case wxSYS_COLOUR_INFOTEXT:
        return *wxBLACK;
    case wxSYS_COLOUR_HIGHLIGHT:
        return wxColour(0x35, 0x84, 0xE4);
    default:
        return *wxWHITE;
    }
}

wxFont wxSystemSettingsNative::GetFont(wxSystemFont index)
{
    const bool fixed = index == wxSYS_OEM_FIXED_FONT || index == wxSYS_ANSI_FIXED_FONT;
    return wxFont(wxFontInfo(10).Family(fixed ? wxFONTFAMILY_TELETYPE : wxFONTFAMILY_SWISS));
}

namespace
{
// GTK's stock icons (the view's missing-image picture) need the display's
// icon theme too; a blank picture of the asked size stands in.
class BlankArtProvider : public wxArtProvider
{
protected:
    wxBitmap CreateBitmap(const wxArtID&, const wxArtClient&, const wxSize& size) override
    {
        return wxBitmap(size.IsFullySpecified() ? size : wxSize(16, 16));
    }
};
}

void StartHeadlessToolkit(int* argc, char*** argv)
{
    static bool started = false;
    if (started)
        return;
    started = true;
    // The base library's start-up, with a console application object: a GUI
    // one would open the display.
    if (!wxInitialize(*argc, *argv))
    {
        std::fputs("The toolkit could not start.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    wxArtProvider::Push(new BlankArtProvider);
}
