// What each platform's file of fonts answers for Platform::FontFace, which
// PlatformFonts.cpp shares between them. Only the platform's files include it.
#pragma once

#include <wx/string.h>

#include <string>

namespace PlatformFonts
{
// CSS's generic families, which every machine shows in some face.
enum class Generic
{
    None,
    Serif,
    SansSerif,
    Monospace,
    Cursive,
    Fantasy,
};

// The machine's face for one family, or empty when it has none: for a
// generic family, the face that the system gives it, for any other, a face
// of that name.
wxString FaceOf(const std::string& family, Generic generic);
}
