// The Linux side of the fonts: fontconfig's faces, which the toolkit's GTK
// draws with.

#include "platform/Platform.h"
#include "platform/PlatformFonts.h"

#include <wx/fontutil.h>

#include <algorithm>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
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

int Platform::NormalLineHeight(const wxFont& font)
{
    const wxNativeFontInfo* info = font.IsOk() ? font.GetNativeFontInfo() : nullptr;
    if (!info || !info->description)
        return 0;
    // The toolkit's text is laid out on pango's default font map, at its
    // resolution; the font's own metrics, unhinted, are the browser's.
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    int height = 0;
    if (PangoFont* loaded = pango_font_map_load_font(map, context, info->description))
    {
        PangoFontMetrics* metrics = pango_font_get_metrics(loaded, nullptr);
        const double scale = PANGO_SCALE;
        const double ascent = pango_font_metrics_get_ascent(metrics) / scale;
        const double descent = pango_font_metrics_get_descent(metrics) / scale;
        const double gap = pango_font_metrics_get_height(metrics) / scale - ascent - descent;
        height = static_cast<int>(std::lround(ascent) + std::lround(descent) +
                                  std::lround(std::max(gap, 0.0)));
        pango_font_metrics_unref(metrics);
        g_object_unref(loaded);
    }
    g_object_unref(context);
    return height;
}
