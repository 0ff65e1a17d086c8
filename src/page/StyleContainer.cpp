// The CSS engine's view of the screen, with fonts measured roughly: styles
// are computed, never laid out.

#include "page/StyleContainer.h"

#include "page/ViewMetrics.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{
// Stylesheets linked or imported by one page, and their bytes in all: far
// above what real documents use, and a bound on a chain of imports that
// imports itself.
constexpr int maxStylesheets = 32;
constexpr std::size_t maxStylesheetBytes = 4 * 1024 * 1024;

// The longest stretch of a stylesheet up to a "{" (a rule's selectors, an
// at-rule's prelude, comments before them).
constexpr std::size_t maxPrelude = 4096;

// The CSS engine splits a selector again for each of its parts, so one of d
// parts costs about d * d, and it reads a rule's selectors again from every
// "}" before the rule's "{". The parts of one selector, and that work for a
// stylesheet, are bounded far above what real sheets need (a few parts a
// selector, a few thousand selectors a sheet).
constexpr std::size_t maxSelectorParts = 256;
constexpr std::size_t maxSelectorWork = 8 * 1024 * 1024;

// The characters that may part a selector as the engine reads it.
bool PartsSelector(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '>' || c == '+' ||
           c == '~';
}

// The text as the engine reads it, without its comments.
std::string WithoutComments(const std::string& text)
{
    std::string bare;
    bare.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t start = text.find("/*"); start != std::string::npos;
         start = text.find("/*", from))
    {
        bare.append(text, from, start - from);
        const std::size_t end = text.find("*/", start + 2);
        from = end == std::string::npos ? text.size() : end + 2;
    }
    bare.append(text, from, std::string::npos);
    return bare;
}

// The work of reading the selectors that end at each "{" of the text. The
// engine reads a rule's selectors from the start of the text, from after a
// "}" or from an at-rule, up to the next "{", and again from after each "}"
// on the way to it; the selectors split at their commas (not in quotes),
// each costing the square of its parts, quoted or not, as the engine splits
// them. Nothing when a selector has too many
// parts.
std::optional<std::size_t> SelectorWork(const std::string& bare)
{
    std::size_t work = 0;
    bool atRuleBlock = false;
    for (std::size_t stretch = 0, brace = bare.find('{'); brace != std::string::npos;
         stretch = brace + 1, brace = bare.find('{', stretch))
    {
        // Where the selectors that end here may start: a "{" inside a
        // rule's declarations ends none.
        std::size_t from = std::min(bare.find('}', stretch), bare.find('@', stretch));
        from = from < brace && bare[from] == '}' ? from + 1 : from;
        if (stretch == 0 || atRuleBlock)
            from = stretch;
        atRuleBlock = bare.find('@', stretch) < brace;
        if (from > brace)
            continue;
        std::size_t readings = 1;
        std::size_t ruleWork = 0;
        std::size_t parts = 0;
        char quote = 0;
        for (std::size_t at = from; at <= brace; ++at)
        {
            const char c = bare[at];
            readings += c == '}';
            if (quote)
                quote = c == quote ? 0 : quote;
            else if (c == '"' || c == '\'')
                quote = c;
            if (at == brace || (!quote && c == ','))
            {
                ruleWork += parts * parts;
                parts = 0;
            }
            else if (PartsSelector(c) && ++parts > maxSelectorParts)
                return std::nullopt;
        }
        work += readings * ruleWork;
        if (work > maxSelectorWork)
            return std::nullopt;
    }
    return work;
}
}

StyleContainer::StyleContainer(int viewWidth, StylesheetLoader loader)
    : m_viewWidth(viewWidth), m_loader(std::move(loader))
{
}

std::optional<std::string> StyleContainer::Parseable(std::string text)
{
    // Comments as CSS reads them: from "/*" to the next "*/".
    for (std::size_t start = text.find("/*"); start != std::string::npos;)
    {
        const std::size_t end = text.find("*/", start + 2);
        if (end == std::string::npos)
        {
            text += "*/";
            break;
        }
        start = text.find("/*", end + 2);
    }
    // A stretch that a "{" ends is a prelude; one that a "}" ends is a
    // block's declarations, whose values (a data: URL) may be long.
    std::size_t stretch = 0;
    for (char c : text)
    {
        if (c == '{' && stretch > maxPrelude)
            return std::nullopt;
        stretch = c == '{' || c == '}' ? 0 : stretch + 1;
    }
    if (!SelectorWork(WithoutComments(text)))
        return std::nullopt;
    return text;
}

std::optional<StyleContainer::Stylesheet> StyleContainer::LoadStylesheet(const std::string& url,
                                                                         const std::string& baseUrl)
{
    if (m_loads >= maxStylesheets)
        return std::nullopt;
    ++m_loads;
    std::optional<Stylesheet> sheet = m_loader(url, baseUrl, m_askingLine);
    if (!sheet || sheet->text.size() > maxStylesheetBytes - m_loadedBytes)
        return std::nullopt;
    std::optional<std::string> text = Parseable(std::move(sheet->text));
    if (!text)
        return std::nullopt;
    sheet->text = std::move(*text);
    m_loadedBytes += sheet->text.size();
    return sheet;
}

litehtml::uint_ptr StyleContainer::create_font(const litehtml::tchar_t*, int size, int,
                                               litehtml::font_style, unsigned int,
                                               litehtml::font_metrics* fm)
{
    if (fm)
    {
        fm->height = size * 6 / 5;
        fm->ascent = size;
        fm->descent = size / 4;
        fm->x_height = size / 2;
        fm->draw_spaces = true;
    }
    return static_cast<litehtml::uint_ptr>(size > 0 ? size : rootFontPx);
}

int StyleContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font)
{
    return static_cast<int>(std::strlen(text) * font / 2);
}

int StyleContainer::pt_to_px(int pt) const
{
    return pt * 96 / 72;
}

int StyleContainer::get_default_font_size() const
{
    return rootFontPx;
}

const litehtml::tchar_t* StyleContainer::get_default_font_name() const
{
    return "serif";
}

void StyleContainer::get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*,
                                    litehtml::size& size)
{
    size.width = 0;
    size.height = 0;
}

void StyleContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url,
                                litehtml::tstring& baseUrl)
{
    std::optional<Stylesheet> sheet = LoadStylesheet(url, baseUrl);
    if (!sheet)
    {
        text.clear();
        return;
    }
    text = std::move(sheet->text);
    // The imported sheet's own imports are relative to it.
    baseUrl = sheet->location;
}

void StyleContainer::get_client_rect(litehtml::position& client) const
{
    client.x = 0;
    client.y = 0;
    client.width = m_viewWidth;
    client.height = viewHeight;
}

void StyleContainer::get_media_features(litehtml::media_features& media) const
{
    media.type = litehtml::media_type_screen;
    media.width = m_viewWidth;
    media.height = viewHeight;
    media.device_width = m_viewWidth;
    media.device_height = viewHeight;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 96;
}

void StyleContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const
{
    language = "en";
    culture.clear();
}
