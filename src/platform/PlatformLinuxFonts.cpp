// The Linux side of the fonts: fontconfig's faces, which the toolkit's GTK
// draws with.

#include "platform/PlatformFonts.h"

#include <fontconfig/fontconfig.h>

namespace
{
// The family names (in every language the font gives) of the font that
// fontconfig matches to the family, and whether one of them is the family.
bool FamilyOf(FcPattern* font, const std::string& family, wxString& first)
{
    bool named = false;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    {
        const wxString face = wxString::FromUTF8(reinterpret_cast<const char*>(name));
        if (i == 0)
            first = face;
        named = named || face.IsSameAs(wxString::FromUTF8(family), false);
    }
    return named;
}
}

wxString PlatformFonts::FaceOf(const std::string& family, Generic generic)
{
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!font)
        return {};
    // fontconfig always matches some font: a family of another name is the
    // machine's fallback, which only a generic family asks for.
    wxString face;
    const bool named = FamilyOf(font, family, face);
    FcPatternDestroy(font);
    return named || generic != Generic::None ? face : wxString();
}
