// The face for a page's list of font families, on both platforms: each
// family tried in turn on the platform's file of fonts, the answers kept for
// the process.

#include "platform/PlatformFonts.h"

#include "platform/Platform.h"

#include <mutex>
#include <unordered_map>

namespace
{
// Lists looked up are kept up to this many, past which the process starts
// again from none: a page's bound on faces keeps each page well within it.
constexpr std::size_t maxKeptLists = 1024;

PlatformFonts::Generic GenericOf(const std::string& family)
{
    using Generic = PlatformFonts::Generic;
    static const struct
    {
        const char* name;
        Generic generic;
    } generics[] = {{"serif", Generic::Serif},
                    {"sans-serif", Generic::SansSerif},
                    {"monospace", Generic::Monospace},
                    {"cursive", Generic::Cursive},
                    {"fantasy", Generic::Fantasy},
                    {"system-ui", Generic::SansSerif},
                    {"ui-sans-serif", Generic::SansSerif},
                    {"ui-serif", Generic::Serif},
                    {"ui-monospace", Generic::Monospace}};
    for (const auto& known : generics)
        if (family == known.name)
            return known.generic;
    return Generic::None;
}

// The face a browser draws a generic family in, where it names one: its
// default sans-serif is Arial's and its serif Times New Roman's, which
// fontconfig binds to faces of the same measures; others it leaves to the
// system.
wxString BrowsersFace(PlatformFonts::Generic generic)
{
    using Generic = PlatformFonts::Generic;
    const char* named = generic == Generic::SansSerif ? "Arial"
                        : generic == Generic::Serif   ? "Times New Roman"
                                                      : nullptr;
    return named ? PlatformFonts::FaceOf(named, Generic::None) : wxString();
}

wxString FirstFace(const std::string& families)
{
    for (std::size_t start = 0; start < families.size();)
    {
        std::size_t end = families.find(',', start);
        if (end == std::string::npos)
            end = families.size();
        const std::string family = families.substr(start, end - start);
        if (!family.empty())
        {
            const PlatformFonts::Generic generic = GenericOf(family);
            wxString face = BrowsersFace(generic);
            if (face.empty())
                face = PlatformFonts::FaceOf(family, generic);
            if (!face.empty())
                return face;
        }
        start = end + 1;
    }
    return {};
}
}

wxString Platform::FontFace(const std::string& families)
{
    static std::mutex mutex;
    static std::unordered_map<std::string, wxString> faces;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto known = faces.find(families);
    if (known != faces.end())
        return known->second;
    if (faces.size() >= maxKeptLists)
        faces.clear();
    return faces.emplace(families, FirstFace(families)).first->second;
}
