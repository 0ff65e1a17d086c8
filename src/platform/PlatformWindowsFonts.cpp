// The Windows side of the fonts: the system's faces, and for each generic
// family the face that Windows ships for it.

#include "platform/PlatformFonts.h"

#include <wx/arrstr.h>
#include <wx/fontenum.h>

wxString PlatformFonts::FaceOf(const std::string& family, Generic generic)
{
    const wxString* named = nullptr;
    static const wxString serif = "Times New Roman", sansSerif = "Arial", monospace = "Courier New",
                          cursive = "Comic Sans MS", fantasy = "Impact";
    switch (generic)
    {
    case Generic::Serif:
        named = &serif;
        break;
    case Generic::SansSerif:
        named = &sansSerif;
        break;
    case Generic::Monospace:
        named = &monospace;
        break;
    case Generic::Cursive:
        named = &cursive;
        break;
    case Generic::Fantasy:
        named = &fantasy;
        break;
    case Generic::None:
        break;
    }
    // The system's faces are listed once; names are found whatever their
    // case, as Windows finds them, and given as the system spells them.
    static const wxArrayString faces = wxFontEnumerator::GetFacenames();
    const int at = faces.Index(named ? *named : wxString::FromUTF8(family), false);
    return at == wxNOT_FOUND ? wxString() : faces[at];
}
