// The Windows side of the fonts: the system's faces, and for each generic
// family the face that Windows ships for it, else one of the same measures
// that Wine finds on the system it runs on.

#include "platform/Platform.h"
#include "platform/PlatformFonts.h"

#include <wx/arrstr.h>
#include <wx/dcscreen.h>
#include <wx/fontenum.h>

#include <initializer_list>

namespace
{
// The system's faces, listed once, as the system spells them.
const wxArrayString& SystemFaces()
{
    static const wxArrayString faces = wxFontEnumerator::GetFacenames();
    return faces;
}

// The first of the faces that the system has, found whatever its case, as
// Windows finds names.
wxString FirstOf(std::initializer_list<wxString> faces)
{
    for (const wxString& face : faces)
    {
        const int at = SystemFaces().Index(face, false);
        if (at != wxNOT_FOUND)
            return SystemFaces()[at];
    }
    return {};
}
}

wxString PlatformFonts::FaceOf(const std::string& family, Generic generic)
{
    switch (generic)
    {
    case Generic::Serif:
        return FirstOf({"Times New Roman", "Liberation Serif", "DejaVu Serif"});
    case Generic::SansSerif:
        return FirstOf({"Arial", "Liberation Sans", "DejaVu Sans"});
    case Generic::Monospace:
        return FirstOf({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
    case Generic::Cursive:
        return FirstOf({"Comic Sans MS"});
    case Generic::Fantasy:
        return FirstOf({"Impact"});
    case Generic::None:
        break;
    }
    return FirstOf({wxString::FromUTF8(family)});
}

int Platform::NormalLineHeight(const wxFont& font)
{
    // The system's height of the font is its ascent and descent, rounded
    // together; its external leading is the line gap.
    if (!font.IsOk())
        return 0;
    wxScreenDC dc;
    dc.SetFont(font);
    const wxFontMetrics metrics = dc.GetFontMetrics();
    return metrics.height + metrics.externalLeading;
}
