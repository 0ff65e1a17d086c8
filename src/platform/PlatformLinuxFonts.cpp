// The Linux side of the fonts: fontconfig's faces, which the toolkit's GTK
// draws with.

#include "platform/PlatformFonts.h"

#include <fontconfig/fontconfig.h>
#include <vector>

namespace
{
// The families of the pattern; with bound, only those that fontconfig's
// configuration binds to the one asked for (the same font under another
// name, a font of the same measures), not those it falls back on weakly
// for any family, ending with the generic ones.
std::vector<wxString> Families(FcPattern* pattern, bool bound)
{
    std::vector<wxString> families;
    FcValue value;
    FcValueBinding binding = FcValueBindingWeak;
    for (int i = 0;
         FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i)
        if (value.type == FcTypeString && (!bound || binding != FcValueBindingWeak))
            families.push_back(wxString::FromUTF8(reinterpret_cast<const char*>(value.u.s)));
    return families;
}

bool SharesAFamily(const std::vector<wxString>& asked, const std::vector<wxString>& font)
{
    for (const wxString& family : asked)
        for (const wxString& name : font)
            if (name.IsSameAs(family, false))
                return true;
    return false;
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
    const std::vector<wxString> asked = Families(pattern, true);
    FcPatternDestroy(pattern);
    if (!font)
        return {};
    // fontconfig always matches some font: one that isn't bound to the
    // family is the machine's fallback, which only a generic family asks
    // for.
    const std::vector<wxString> names = Families(font, false);
    FcPatternDestroy(font);
    if (names.empty() || (generic == Generic::None && !SharesAFamily(asked, names)))
        return {};
    return names.front();
}
