// Computing a page's styles with litehtml, on a tree of its elements alone:
// the text is the writer's, read from the parser's tree, so the engine never
// holds an object for each word.

#include "page/PageStyles.h"

#include "page/AsciiText.h"
#include "page/GeneratedContent.h"
#include "page/HtmlTree.h"
#include "page/MarkupText.h"
#include "page/ReadableDeclarations.h"
#include "page/ViewMetrics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iterator>
#include <optional>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
// What a browser's own stylesheet says of the elements, where the view
// needs to know: which are blocks, which are never shown, the fonts that
// the view gives the tags it knows, so that a style only differs from its
// parent's where the author's stylesheets make it, and the blocks' margins
// above and below, which the page's own margins collapse with. A list's
// markers are its own (list-default: its tag's, its attributes' and its
// nesting's, which the writer knows) unless the author's set them.
const char* const userAgentStylesheet = R"CSS(
html, address, blockquote, body, center, dd, details, dialog, dir, div, dl, dt, fieldset,
figcaption, figure, footer, form, h1, h2, h3, h4, h5, h6, header, hgroup, hr, legend, listing,
main, menu, nav, ol, p, plaintext, pre, section, summary, ul, xmp, article, aside, noscript,
optgroup, frameset, frame { display: block; }
head, link, meta, script, style, title, template, base, datalist, noembed, noframes, param, rp,
area, map { display: none; }
[hidden] { display: none; }
li { display: list-item; }
ul, ol, menu, dir { list-style-type: list-default; padding-left: 40px; }
table { display: table; }
caption { display: table-caption; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
col { display: table-column; }
colgroup { display: table-column-group; }
pre, listing, xmp, plaintext { white-space: pre; font-family: monospace; }
code, kbd, samp, tt { font-family: monospace; }
b, strong, th, h1, h2, h3, h4, h5, h6 { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
h1 { font-size: 2em; }
h2 { font-size: 1.5em; }
h3 { font-size: 1.17em; }
h5 { font-size: 0.83em; }
h6 { font-size: 0.67em; }
big { font-size: larger; }
small, sub, sup { font-size: smaller; }
p, pre, blockquote, dl, ul, ol, figure, menu, dir { margin-top: 1em; margin-bottom: 1em; }
ul ul, ul ol, ul dl, ol ul, ol ol, ol dl, dl ul, dl ol, dl dl { margin-top: 0; margin-bottom: 0; }
h1 { margin-top: 0.67em; margin-bottom: 0.67em; }
h2 { margin-top: 0.83em; margin-bottom: 0.83em; }
h3 { margin-top: 1em; margin-bottom: 1em; }
h4 { margin-top: 1.33em; margin-bottom: 1.33em; }
h5 { margin-top: 1.67em; margin-bottom: 1.67em; }
h6 { margin-top: 2.33em; margin-bottom: 2.33em; }
hr { margin-top: 0.5em; margin-bottom: 0.5em; }
button { background-color: #efefef; font-size: 13.333px; white-space: nowrap; }
)CSS";

litehtml::context& UserAgentContext()
{
    static litehtml::context context = [] {
        litehtml::context loaded;
        loaded.load_master_stylesheet(userAgentStylesheet);
        return loaded;
    }();
    return context;
}

// The properties whose setting by a page gives it a browser's type.
constexpr std::initializer_list<const char*> typeProperties = {"font-size", "font-family",
                                                               "line-height"};

// The values that the style declares of typeProperties, empty where none.
std::vector<std::string> TypeDeclared(const litehtml::style& style)
{
    std::vector<std::string> values;
    for (const char* property : typeProperties)
    {
        const char* value = style.get_property(property);
        values.emplace_back(value ? value : "");
    }
    return values;
}

ElementStyle::Display DisplayOf(const std::string& display)
{
    using Display = ElementStyle::Display;
    if (display == "none")
        return Display::None;
    if (display == "list-item")
        return Display::ListItem;
    if (display == "table" || display == "inline-table")
        return Display::Table;
    if (display == "table-row")
        return Display::TableRow;
    if (display == "table-cell")
        return Display::TableCell;
    if (display == "block" || display == "flex" || display == "grid" || display == "flow-root" ||
        display == "table-caption" || display == "table-row-group" ||
        display == "table-header-group" || display == "table-footer-group")
        return Display::Block;
    return Display::Inline;
}

// A white-space value, or none for one that a browser drops: the engine
// keeps the last declaration, valid or not, where a browser keeps the last
// valid one. The forms that old browsers took for pre-wrap, which pages
// declare after it, are taken for it.
std::optional<ElementStyle::WhiteSpace> WhiteSpaceOf(const std::string& value)
{
    using WhiteSpace = ElementStyle::WhiteSpace;
    static const struct
    {
        const char* name;
        WhiteSpace whiteSpace;
    } values[] = {{"normal", WhiteSpace::Normal},
                  {"nowrap", WhiteSpace::NoWrap},
                  {"pre", WhiteSpace::Pre},
                  {"pre-wrap", WhiteSpace::PreWrap},
                  {"break-spaces", WhiteSpace::PreWrap},
                  {"-moz-pre-wrap", WhiteSpace::PreWrap},
                  {"-pre-wrap", WhiteSpace::PreWrap},
                  {"-o-pre-wrap", WhiteSpace::PreWrap},
                  {"pre-line", WhiteSpace::PreLine}};
    for (const auto& known : values)
        if (value == known.name)
            return known.whiteSpace;
    return std::nullopt;
}

// "smaller" and "larger" step a font by a browser's ratio between two
// neighbouring sizes of its keyword table, about 1.2.
constexpr int smallerNumerator = 5, smallerDenominator = 6;
constexpr int largerNumerator = 6, largerDenominator = 5;
// An ex is taken as half an em, as CSS allows when a font gives none.
constexpr float emsPerEx = 0.5f;
// CSS's pixel is 1/96 inch and its point 1/72.
constexpr float pixelsPerPoint = 96.0f / 72.0f;
// Kept within what a screen shows, whatever a page asks for.
constexpr int smallestFontPx = 1, largestFontPx = 400;

// A browser draws the generic monospace family, when a page names it alone,
// at its fixed font's default size, 13 pixels where others are at 16: the
// keywords' sizes, and a size inherited across the change of family, scale
// by as much.
constexpr int monospaceMediumPx = 13;
const std::string monospaceAlone = "monospace";

int Scaled(int pixels, int numerator, int denominator)
{
    return std::max(1, (pixels * numerator + denominator / 2) / denominator);
}

// A font-size value in pixels, for an element whose parent's font is
// parentSize pixels; monospace: the element's family is monospace alone.
int FontSize(const std::string& value, int parentSize, bool monospace)
{
    // A browser's table of the keywords' sizes, medium being its default.
    static const struct
    {
        const char* name;
        int pixels;
    } keywords[] = {{"xx-small", 9}, {"x-small", 10}, {"small", 13},   {"medium", rootFontPx},
                    {"large", 18},   {"x-large", 24}, {"xx-large", 32}};
    for (const auto& keyword : keywords)
        if (value == keyword.name)
            return monospace ? Scaled(keyword.pixels, monospaceMediumPx, rootFontPx)
                             : keyword.pixels;
    if (value == "smaller")
        return std::max(smallestFontPx, parentSize * smallerNumerator / smallerDenominator);
    if (value == "larger")
        return parentSize * largerNumerator / largerDenominator;
    litehtml::css_length length;
    length.fromString(value, "");
    if (length.is_predefined())
        return parentSize;
    const float number = length.val();
    float pixels = number;
    switch (length.units())
    {
    case litehtml::css_units_em:
        pixels = number * parentSize;
        break;
    case litehtml::css_units_ex:
        pixels = number * parentSize * emsPerEx;
        break;
    case litehtml::css_units_percentage:
        pixels = number * parentSize / 100;
        break;
    case litehtml::css_units_rem:
        pixels = number * rootFontPx;
        break;
    case litehtml::css_units_pt:
        pixels = number * pixelsPerPoint;
        break;
    case litehtml::css_units_px:
    case litehtml::css_units_none:
        break;
    default:
        return parentSize;
    }
    // Kept within what a screen shows, whatever a page asks for, before it
    // is made an int.
    if (!std::isfinite(pixels))
        return parentSize;
    return static_cast<int>(std::clamp(pixels + 0.5f, static_cast<float>(smallestFontPx),
                                       static_cast<float>(largestFontPx)));
}

ElementStyle::ListMarker ListMarkerOf(const std::string& type)
{
    using Marker = ElementStyle::ListMarker;
    static const struct
    {
        const char* name;
        Marker marker;
    } markers[] = {{"none", Marker::None},
                   {"disc", Marker::Disc},
                   {"circle", Marker::Circle},
                   {"square", Marker::Square},
                   {"decimal-leading-zero", Marker::DecimalLeadingZero},
                   {"lower-alpha", Marker::LowerAlpha},
                   {"lower-latin", Marker::LowerAlpha},
                   {"upper-alpha", Marker::UpperAlpha},
                   {"upper-latin", Marker::UpperAlpha},
                   {"lower-roman", Marker::LowerRoman},
                   {"upper-roman", Marker::UpperRoman},
                   {"lower-greek", Marker::LowerGreek}};
    for (const auto& known : markers)
        if (type == known.name)
            return known.marker;
    return type == "list-default" ? Marker::Unset : Marker::Decimal;
}

ElementStyle::TextTransform TextTransformOf(const std::string& transform)
{
    using Transform = ElementStyle::TextTransform;
    return transform == "uppercase"    ? Transform::Uppercase
           : transform == "lowercase"  ? Transform::Lowercase
           : transform == "capitalize" ? Transform::Capitalize
                                       : Transform::None;
}

// A page's families are kept to what a font's name takes: the first few,
// each of a name's length, are tried in turn and the first there is used.
constexpr std::size_t maxFamilies = 8;
constexpr std::size_t maxFamilyLength = 64;

// A font-family value, in lower case, as the names it lists, without quotes
// or spaces around them, joined by commas.
std::string FamilyList(const std::string& value)
{
    std::string families;
    std::size_t count = 0;
    for (std::size_t start = 0; start <= value.size() && count < maxFamilies;)
    {
        std::size_t end = value.find(',', start);
        if (end == std::string::npos)
            end = value.size();
        std::size_t first = value.find_first_not_of(" \t\r\n\"'", start);
        std::size_t last = value.find_last_not_of(" \t\r\n\"'", end == 0 ? 0 : end - 1);
        if (first < end && last != std::string::npos && last >= first &&
            last - first < maxFamilyLength)
        {
            families += (families.empty() ? "" : ",") + value.substr(first, last - first + 1);
            ++count;
        }
        start = end + 1;
    }
    return families;
}

// A line's height is kept within this many times its font's size: a page
// asks for more only to stretch a box, and each line would keep it.
constexpr float maxLineHeightFactor = 4;

// The line height that the value gives a font of fontSize pixels, into the
// style, and the factor that its children's fonts take it from.
void LineHeight(const std::string& value, int fontSize, ElementStyle& style,
                const std::function<int(litehtml::css_length)>& pixels)
{
    style.lineHeight = 0;
    style.lineHeightFactor = 0;
    litehtml::css_length length;
    length.fromString(value, "normal");
    if (length.is_predefined() || !std::isfinite(length.val()) || length.val() <= 0)
        return;
    float height = 0;
    switch (length.units())
    {
    case litehtml::css_units_none:
        style.lineHeightFactor = std::min(length.val(), maxLineHeightFactor);
        height = style.lineHeightFactor * fontSize;
        break;
    case litehtml::css_units_percentage:
        height = std::min(length.val() / 100, maxLineHeightFactor) * fontSize;
        break;
    default:
        height = static_cast<float>(pixels(length));
        break;
    }
    style.lineHeight =
        static_cast<int>(std::clamp(height, 0.0f, maxLineHeightFactor * fontSize) + 0.5f);
}

bool IsMonospaceFamily(const std::string& family)
{
    for (const char* mono : {"monospace", "courier", "mono", "consolas", "menlo", "monaco"})
        if (family.find(mono) != std::string::npos)
            return true;
    return false;
}

// A vertical-align value, for a cell whose row's is inherited; a baseline
// stands near the top of a browser's cell, as the first line's does.
ElementStyle::VerticalAlign VerticalAlignOf(const std::string& value,
                                            ElementStyle::VerticalAlign inherited)
{
    using VerticalAlign = ElementStyle::VerticalAlign;
    if (value == "middle")
        return VerticalAlign::Middle;
    if (value == "top" || value == "text-top" || value == "baseline")
        return VerticalAlign::Top;
    if (value == "bottom" || value == "text-bottom")
        return VerticalAlign::Bottom;
    return inherited;
}

// The longest colour value read: "rgba(255, 255, 255, 0.5)" and the
// longest name take less than half of it, and a longer one is no colour the
// engine reads right.
constexpr std::size_t maxColourLength = 64;
// The longest number of a colour's channel or opacity read.
constexpr std::size_t maxColourNumberLength = 16;

// Whether text is a number that the CSS engine reads whole (digits, one
// point at most, no sign or unit), no larger than most.
bool IsPlainNumber(const std::string& text, double most)
{
    if (text.empty() || text.size() > maxColourNumberLength ||
        std::count(text.begin(), text.end(), '.') > 1 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return IsAsciiDigit(c) || c == '.'; }))
        return false;
    return text != "." && std::strtod(text.c_str(), nullptr) <= most;
}

// Whether the CSS engine reads an rgb() or rgba() value right: three
// channels from 0 to 255 and an opacity from 0 to 1, plain numbers, where it
// takes a percentage, or a channel past 255, for another number.
bool IsEngineRgb(const std::string& lower)
{
    const std::size_t open = lower.find('(');
    const std::string name = lower.substr(0, open);
    if (open == std::string::npos || lower.back() != ')' || (name != "rgb" && name != "rgba"))
        return false;
    litehtml::string_vector parts;
    litehtml::split_string(lower.substr(open + 1, lower.size() - open - 2), parts, ", \t");
    if (parts.size() != 3 && parts.size() != 4)
        return false;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!IsPlainNumber(parts[i], i < 3 ? 255 : 1))
            return false;
    return true;
}

// Whether the CSS engine reads the value as the colour it names: #rgb,
// #rrggbb, rgb(), rgba() or a colour's name.
bool IsEngineColour(const std::string& lower)
{
    if (lower.empty())
        return false;
    if (lower[0] == '#')
        return (lower.size() == 4 || lower.size() == 7) &&
               std::all_of(lower.begin() + 1, lower.end(),
                           [](char c) { return IsAsciiDigit(c) || (c >= 'a' && c <= 'f'); });
    if (lower.compare(0, 3, "rgb") == 0)
        return IsEngineRgb(lower);
    return !litehtml::web_color::resolve_name(lower.c_str(), nullptr).empty();
}

// An element's tag name as the engine's selectors match it, in lower case.
std::string TagName(const GumboElement& element)
{
    if (element.tag != GUMBO_TAG_UNKNOWN)
        return gumbo_normalized_tagname(element.tag);
    GumboStringPiece name = element.original_tag;
    gumbo_tag_from_original_text(&name);
    return AsciiLowerCase(
        std::string_view(name.data ? name.data : "", name.data ? name.length : 0));
}

bool IsStylesheetLink(const GumboNode& node)
{
    const char* rel = HtmlTree::Attribute(node, "rel");
    if (!rel || !HtmlTree::Attribute(node, "href"))
        return false;
    const std::string words = AsciiLowerCase(rel);
    // An alternate stylesheet is one the reader would have to choose.
    return words.find("stylesheet") != std::string::npos &&
           words.find("alternate") == std::string::npos;
}

std::string TextOf(const GumboNode& element)
{
    std::string text;
    const GumboVector& children = element.v.element.children;
    for (unsigned i = 0; i < children.length; ++i)
    {
        const auto* child = static_cast<const GumboNode*>(children.data[i]);
        if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE ||
            child->type == GUMBO_NODE_CDATA)
            text += child->v.text.text;
    }
    return text;
}

// The elements of the tree in document order, without recursion.
template <typename Visit>
void ForEachElement(const GumboNode& root, Visit visit)
{
    HtmlTree::Walk(root, [&visit](const GumboNode& node, int) {
        if (node.type != GUMBO_NODE_ELEMENT)
            return TreeVisit::SkipChildren;
        visit(node);
        return TreeVisit::Children;
    });
}
// Calls work(first, last) for each range of count elements that starts
// gives the first element of (each up to the next range's first), the first
// range on the calling thread and each other on a thread of its own, and
// returns when all are done. An exception that a range threw is thrown again
// here; a range whose thread can't be started runs on the calling thread.
template <typename Work>
void InRanges(const std::vector<std::size_t>& starts, std::size_t count, const Work& work)
{
    std::vector<std::exception_ptr> failures(starts.size());
    auto run = [&](std::size_t range) {
        const std::size_t last = range + 1 < starts.size() ? starts[range + 1] : count;
        try
        {
            work(starts[range], last);
        }
        catch (...)
        {
            failures[range] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(starts.size());
    std::vector<std::size_t> unstarted;
    for (std::size_t range = 1; range < starts.size(); ++range)
        try
        {
            threads.emplace_back(run, range);
        }
        catch (const std::system_error&)
        {
            unstarted.push_back(range);
        }
    run(0);
    for (std::size_t range : unstarted)
        run(range);
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}
}

std::optional<StyleColour> PageStyles::ColourOf(const char* value)
{
    std::string lower = value ? AsciiLowerCase(value) : std::string();
    lower.erase(0, lower.find_first_not_of(" \t\r\n\f"));
    lower.erase(lower.find_last_not_of(" \t\r\n\f") + 1);
    if (lower.size() > maxColourLength || !IsEngineColour(lower))
        return std::nullopt;
    const litehtml::web_color colour = litehtml::web_color::from_string(lower.c_str(), nullptr);
    StyleColour style;
    style.rgb = static_cast<std::uint32_t>(colour.red) << 16 | colour.green << 8 | colour.blue;
    style.alpha = colour.alpha;
    return style;
}

bool ElementStyle::operator==(const ElementStyle& other) const
{
    auto fields = [](const ElementStyle& style) {
        return std::tie(
            style.display, style.hidden, style.floating, style.flexRow, style.whiteSpace,
            style.bold, style.italic, style.monospace, style.underline, style.lineThrough,
            style.fontSize, style.fontSizeFixed, style.colour, style.colourAlpha, style.ownColour,
            style.background, style.backgroundAlpha, style.textAlign, style.marginLeft,
            style.marginRight, style.marginTop, style.marginBottom, style.paddingLeft,
            style.paddingRight, style.paddingTop, style.paddingBottom, style.width, style.borderTop,
            style.borderRight, style.borderBottom, style.borderLeft, style.boxWidth, style.maxWidth,
            style.borderBox, style.marginLeftAuto, style.marginRightAuto, style.verticalAlign,
            style.widthPercent, style.cellBorder, style.cellSpacing, style.listMarker,
            style.textIndent, style.textTransform, style.before, style.after, style.height,
            style.ownDecoration, style.fontFamily, style.lineHeight, style.lineHeightFactor,
            style.fixed, style.breaksWords);
    };
    return fields(*this) == fields(other);
}

bool ElementStyle::Border::operator==(const Border& other) const
{
    return width == other.width && colour == other.colour;
}

bool ElementStyle::Measure::operator==(const Measure& other) const
{
    return unit == other.unit && value == other.value;
}

bool ElementStyle::HasMeasure() const
{
    return boxWidth.unit != Measure::Unit::Auto || maxWidth.unit != Measure::Unit::Auto;
}

bool ElementStyle::DrawsBox() const
{
    return borderTop.width > 0 || borderRight.width > 0 || borderBottom.width > 0 ||
           borderLeft.width > 0 || HasMeasure();
}

PageStyles::PageStyles(const HtmlTree& tree, const std::string& pageLocation, int viewWidth,
                       StyleContainer::StylesheetLoader loader, std::size_t maxElements,
                       int maxDepth, unsigned threads, Matching matching)
    : m_viewWidth(viewWidth), m_container(viewWidth, std::move(loader)),
      m_document(std::make_shared<litehtml::document>(&m_container, &UserAgentContext()))
{
    const litehtml::css& userAgent = UserAgentContext().master_css();
    const litehtml::css author = Stylesheets(tree, pageLocation);
    m_authored = !author.selectors().empty();
    std::vector<std::string> keyed;
    SelectorIndex::AttributesNamed(userAgent, keyed);
    SelectorIndex::AttributesNamed(author, keyed);
    Build(tree, maxElements, maxDepth, keyed, threads);
    if (m_styled.empty())
        return;
    Apply(userAgent, author, threads, matching);
}

PageStyles::~PageStyles()
{
    // The elements refer to their parents and children; the engine's own
    // documents break the cycle the same way.
    if (!m_styled.empty())
        m_styled.front().element->clearRecursive();
}

int PageStyles::LengthOrAuto(const char* value, int fontSize) const
{
    if (!value)
        return -1;
    litehtml::css_length css;
    css.fromString(value, "auto");
    return css.is_predefined() ? -1 : Pixels(css, fontSize);
}

const ElementStyle* PageStyles::Of(const GumboNode& element) const
{
    const auto found = m_index.find(&element);
    return found == m_index.end() ? nullptr : &m_styles[found->second];
}

std::vector<std::size_t> PageStyles::Ranges(std::size_t count, unsigned threads)
{
    const std::size_t ranges =
        std::clamp<std::size_t>(count / minElementsPerThread, 1, std::max(threads, 1u));
    std::vector<std::size_t> starts(ranges);
    for (std::size_t i = 0; i < ranges; ++i)
        starts[i] = count * i / ranges;
    return starts;
}

void PageStyles::Build(const HtmlTree& tree, std::size_t maxElements, int maxDepth,
                       const std::vector<std::string>& keyed, unsigned threads)
{
    std::vector<int> parents; // the styled elements around the node
    auto enter = [&](const GumboNode& node, int depth) {
        if (m_styled.size() >= maxElements)
            return TreeVisit::Stop;
        if (node.type != GUMBO_NODE_ELEMENT || depth >= maxDepth)
            return TreeVisit::SkipChildren;
        const GumboElement& element = node.v.element;
        // Stylesheets are read from the parser's tree; SVG and MathML are
        // pictures or text of their own.
        if (element.tag == GUMBO_TAG_STYLE || element.tag == GUMBO_TAG_LINK ||
            element.tag == GUMBO_TAG_SCRIPT || element.tag == GUMBO_TAG_TITLE ||
            element.tag_namespace != GUMBO_NAMESPACE_HTML)
            return TreeVisit::SkipChildren;
        m_authored = m_authored || HtmlTree::Attribute(node, "style");
        const int parent = parents.empty() ? -1 : parents.back();
        parents.push_back(static_cast<int>(m_styled.size()));
        m_styled.push_back({&node, nullptr, parent});
        return TreeVisit::Children;
    };
    HtmlTree::Walk(tree.Root(), enter, [&parents](const GumboNode&, int) { parents.pop_back(); });
    const std::size_t count = m_styled.size();
    m_index.reserve(count);
    for (std::size_t at = 0; at < count; ++at)
        m_index.emplace(m_styled[at].node, at);
    std::vector<std::string> own(count);
    InRanges(Ranges(count, threads), count, [&](std::size_t first, std::size_t last) {
        for (std::size_t at = first; at < last; ++at)
            own[at] = Create(at, keyed);
    });
    // In document order, so that each element's children are in theirs, and
    // its parent's kind is known before its own.
    std::unordered_map<std::string, std::uint32_t> kinds;
    kinds.reserve(count);
    m_kinds.resize(count);
    for (std::size_t at = 0; at < count; ++at)
    {
        const int parent = m_styled[at].parent;
        const std::uint32_t parentKind = parent < 0 ? 0 : m_kinds[parent] + 1;
        std::string kind(reinterpret_cast<const char*>(&parentKind), sizeof parentKind);
        kind += own[at];
        std::string().swap(own[at]);
        m_kinds[at] =
            kinds.emplace(std::move(kind), static_cast<std::uint32_t>(kinds.size())).first->second;
        if (parent >= 0)
            m_styled[parent].element->appendChild(m_styled[at].element);
    }
}

std::string PageStyles::Create(std::size_t at, const std::vector<std::string>& keyed)
{
    const GumboElement& element = m_styled[at].node->v.element;
    const std::string tag = TagName(element);
    std::string kind = tag;
    litehtml::string_map attributes;
    for (unsigned i = 0; i < element.attributes.length; ++i)
    {
        const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
        attributes[attribute->name] = attribute->value;
        const std::string name = LowerCase(attribute->name);
        if (name == "id" || name == "class" ||
            std::find(keyed.begin(), keyed.end(), name) != keyed.end())
        {
            kind += '\0';
            kind += name;
            kind += '=';
            kind += attribute->value;
        }
    }
    litehtml::element::ptr created = m_document->create_element(tag.c_str(), attributes);
    // The engine makes an element of every tag when the container makes
    // none, as StyleContainer does; a plain one stands in all the same.
    if (!created)
    {
        created = std::make_shared<litehtml::html_tag>(m_document);
        created->set_tagName(tag.c_str());
    }
    // A link matches :link, as every link of a page that has none visited;
    // the engine notes it only in the pass of its own that this one stands
    // in for.
    if (tag == "a" && attributes.count("href"))
    {
        created->set_pseudo_class("link", true);
        kind += '\0';
        kind += ":link";
    }
    m_styled[at].element = std::move(created);
    return kind;
}

// What one thread keeps from element to element: its matching states, and
// the styles that its stylesheets gave each kind of element whose match
// depends on nothing else (SelectorIndex::Gather).
struct PageStyles::Worker
{
    MatchState browser;
    MatchState page;
    struct Cascaded
    {
        litehtml::style own;
        PseudoElementStyles pseudo;
    };
    std::unordered_map<std::uint32_t, Cascaded> byKind;
};

// What styling the elements shares: the stylesheets' indexes, and of each
// element the filter of its ancestors and whether it or an ancestor is in a
// long list. Bytes, not a vector<bool>, whose elements threads can't write
// apart.
struct PageStyles::Cascade
{
    SelectorIndex browser;
    SelectorIndex page;
    std::vector<AncestorFilter> ancestors;
    std::vector<unsigned char> crowded;
    bool everySelector;
};

void PageStyles::Apply(const litehtml::css& userAgent, const litehtml::css& author,
                       unsigned threads, Matching matching)
{
    const std::size_t count = m_styled.size();
    const litehtml::element& root = *m_styled.front().element;
    Cascade cascade{SelectorIndex(userAgent, root), SelectorIndex(author, root),
                    std::vector<AncestorFilter>(count), std::vector<unsigned char>(count),
                    matching == Matching::EverySelector};
    m_styles.assign(count, ElementStyle());
    // An element's style needs its parent's. Those parents that lie before
    // the range of the element are ancestors of the range's first element
    // (a subtree's elements are consecutive): they are styled first, in
    // document order, so that the ranges are then styled side by side.
    const std::vector<std::size_t> starts = Ranges(count, threads);
    std::vector<unsigned char> first(count);
    std::vector<std::size_t> shared;
    for (std::size_t range = 1; range < starts.size(); ++range)
        for (int at = m_styled[starts[range]].parent; at >= 0 && !first[at];
             at = m_styled[at].parent)
        {
            first[at] = true;
            shared.push_back(at);
        }
    std::sort(shared.begin(), shared.end());
    m_setsType = cascade.page.Declares(typeProperties);
    Worker worker;
    for (std::size_t at : shared)
        Style(at, cascade, worker);
    InRanges(starts, count, [&](std::size_t begin, std::size_t end) {
        Worker own;
        for (std::size_t at = begin; at < end; ++at)
            if (!first[at])
                Style(at, cascade, own);
    });
}

void PageStyles::Style(std::size_t at, Cascade& cascade, Worker& worker)
{
    const int parent = m_styled[at].parent;
    if (parent >= 0)
    {
        cascade.ancestors[at] = cascade.ancestors[parent];
        cascade.ancestors[at].AddElement(*m_styled[parent].element);
        cascade.crowded[at] =
            cascade.crowded[parent] ||
            m_styled[parent].element->get_children_count() > SelectorIndex::maxMatchedSiblings;
    }
    litehtml::element& element = *m_styled[at].element;
    // The cascade: the browser's styles, the page's, then the element's
    // style attribute, each merged by the engine's own rules of precedence
    // and importance.
    litehtml::style cascaded;
    bool alike = false;
    if (cascade.everySelector)
    {
        cascade.browser.GatherEvery(worker.browser);
        cascade.page.GatherEvery(worker.page);
        // A filter that holds every ancestor.
        std::fill(std::begin(cascade.ancestors[at].bits), std::end(cascade.ancestors[at].bits),
                  ~std::uint64_t(0));
    }
    else
    {
        const bool browserAlike = cascade.browser.Gather(element, worker.browser);
        const bool pageAlike = cascade.page.Gather(element, worker.page);
        alike = browserAlike && pageAlike;
    }
    PseudoElementStyles pseudo;
    const auto known = alike ? worker.byKind.find(m_kinds[at]) : worker.byKind.end();
    if (known != worker.byKind.end())
    {
        cascaded = known->second.own;
        pseudo = known->second.pseudo;
    }
    else
    {
        const bool crowded = cascade.crowded[at];
        cascade.browser.Match(element, crowded, cascade.ancestors[at], cascaded, pseudo,
                              worker.browser);
        cascade.page.Match(element, crowded, cascade.ancestors[at], cascaded, pseudo, worker.page);
        if (alike)
            worker.byKind.emplace(m_kinds[at], Worker::Cascaded{cascaded, pseudo});
    }
    if (const char* attribute = element.get_attr("style"))
    {
        if (m_setsType)
            AddReadableDeclarations(cascaded, attribute, &element);
        else
        {
            const std::vector<std::string> before = TypeDeclared(cascaded);
            AddReadableDeclarations(cascaded, attribute, &element);
            if (TypeDeclared(cascaded) != before)
                m_setsType = true;
        }
    }
    m_styles[at] = Compute(cascaded, parent < 0 ? ElementStyle() : m_styles[parent]);
    if (m_styles[at].fixed != ElementStyle::Fixed::None)
        m_fixesBoxes = true;
    m_styles[at].before = GeneratedText(pseudo.before, m_styled[at].element);
    m_styles[at].after = GeneratedText(pseudo.after, m_styled[at].element);
}

litehtml::css PageStyles::Stylesheets(const HtmlTree& tree, const std::string& pageLocation)
{
    litehtml::css styles;
    ForEachElement(tree.Root(), [&](const GumboNode& node) {
        const GumboTag tag = node.v.element.tag;
        if (node.v.element.tag_namespace != GUMBO_NAMESPACE_HTML)
            return;
        std::optional<StyleContainer::Stylesheet> sheet;
        m_container.SetAskingLine(node.v.element.start_pos.line);
        if (tag == GUMBO_TAG_STYLE)
        {
            if (std::optional<std::string> text = StyleContainer::Parseable(TextOf(node)))
                sheet = StyleContainer::Stylesheet{std::move(*text), pageLocation};
        }
        else if (tag == GUMBO_TAG_LINK && IsStylesheetLink(node))
            sheet = m_container.LoadStylesheet(HtmlTree::Attribute(node, "href"), pageLocation);
        if (!sheet)
            return;
        const char* media = HtmlTree::Attribute(node, "media");
        const litehtml::media_query_list::ptr mediaList =
            media && *media ? litehtml::media_query_list::create_from_string(media, m_document)
                            : nullptr;
        styles.parse_stylesheet(sheet->text.c_str(), sheet->location.c_str(), m_document,
                                mediaList);
    });
    styles.sort_selectors();

    // The media queries are decided once, for the view's screen.
    litehtml::media_features features;
    m_container.get_media_features(features);
    for (const litehtml::css_selector::ptr& selector : styles.selectors())
        if (selector->m_media_query)
            selector->m_media_query->apply_media_features(features);
    return styles;
}

int PageStyles::Pixels(litehtml::css_length length, int fontSize) const
{
    // A page may write any number: it is kept within maxLengthPx units
    // before the engine or the writer does any arithmetic with it, and so
    // is what it comes to in pixels.
    const float units = length.val();
    if (!std::isfinite(units))
        return 0;
    const float bound = static_cast<float>(maxLengthPx);
    length.set_value(std::clamp(units, -bound, bound), length.units());
    // The engine reads rem off its document's root element, which these
    // documents don't have: the root's font is the browser's. It reads ex
    // as pixels, where a browser reads the font's x-height.
    int pixels = 0;
    if (length.units() == litehtml::css_units_rem)
        pixels = static_cast<int>(length.val() * rootFontPx);
    else if (length.units() == litehtml::css_units_ex)
        pixels = static_cast<int>(std::lround(length.val() * fontSize * emsPerEx));
    else
        pixels = m_document->cvt_units(length, fontSize, m_viewWidth);
    return std::clamp(pixels, -maxLengthPx, maxLengthPx);
}

namespace
{
// Whether a font-size value is relative to the parent's size, and if not,
// whether it is in fixed units rather than a keyword.
bool RelativeFontSize(const std::string& value, bool& fixed)
{
    fixed = false;
    if (value.empty() || value == "smaller" || value == "larger" || value == "inherit")
        return true;
    litehtml::css_length length;
    length.fromString(value, "");
    if (length.is_predefined())
        return false;
    const litehtml::css_units units = length.units();
    if (units == litehtml::css_units_em || units == litehtml::css_units_ex ||
        units == litehtml::css_units_percentage)
        return true;
    fixed = units != litehtml::css_units_rem;
    return false;
}

// The font size of an element whose font-size value is value (empty: none)
// and whose families are families, inside parent; fixed: whether it is
// fixed, as ElementStyle::fontSizeFixed says.
int FontSizeOf(const std::string& value, const std::string& families, const ElementStyle& parent,
               bool& fixed)
{
    const bool monospace = families == monospaceAlone;
    const bool relative = RelativeFontSize(value, fixed);
    if (relative)
        fixed = parent.fontSizeFixed;
    const int size = value.empty() ? parent.fontSize : FontSize(value, parent.fontSize, monospace);
    const bool parentMonospace = parent.fontFamily == monospaceAlone;
    if (!relative || fixed || monospace == parentMonospace)
        return size;
    return monospace ? Scaled(size, monospaceMediumPx, rootFontPx)
                     : Scaled(size, rootFontPx, monospaceMediumPx);
}
}

ElementStyle PageStyles::Compute(const litehtml::style& cascaded, const ElementStyle& parent) const
{
    // The element's own value of a property, or nothing.
    auto own = [&cascaded](const char* name) -> std::string {
        const char* value = cascaded.get_property(name);
        return value ? LowerCase(value) : std::string();
    };
    ElementStyle style;
    const std::string family = own("font-family");
    style.monospace = family.empty() ? parent.monospace : IsMonospaceFamily(family);
    style.fontFamily = family.empty() || family == "inherit" ? parent.fontFamily
                       : family == "initial"                 ? std::string()
                                                             : FamilyList(family);
    style.fontSize = FontSizeOf(own("font-size"), style.fontFamily, parent, style.fontSizeFixed);

    const std::string display = own("display");
    style.display = DisplayOf(display.empty() ? "inline" : display);
    style.flexRow = (display == "flex" || display == "inline-flex") &&
                    own("flex-direction").compare(0, 6, "column") != 0;
    const std::string floating = own("float");
    style.floating = floating == "left"    ? ElementStyle::Float::Left
                     : floating == "right" ? ElementStyle::Float::Right
                                           : ElementStyle::Float::None;
    // A floated element is a block, whatever its display says.
    if (style.floating != ElementStyle::Float::None &&
        style.display == ElementStyle::Display::Inline)
        style.display = ElementStyle::Display::Block;

    // The inherited properties: the element's own value, else the parent's.
    const std::string visibility = own("visibility");
    style.hidden = visibility.empty() ? parent.hidden : visibility != "visible";
    const std::string whiteSpace = own("white-space");
    style.whiteSpace = WhiteSpaceOf(whiteSpace).value_or(parent.whiteSpace);
    const std::string weight = own("font-weight");
    style.bold = weight.empty()
                     ? parent.bold
                     : weight == "bold" || weight == "bolder" || std::atoi(weight.c_str()) >= 600;
    const std::string fontStyle = own("font-style");
    style.italic =
        fontStyle.empty() ? parent.italic : fontStyle == "italic" || fontStyle == "oblique";
    const std::string lineHeight = own("line-height");
    if (lineHeight.empty() || lineHeight == "inherit")
    {
        style.lineHeightFactor = parent.lineHeightFactor;
        style.lineHeight = parent.lineHeightFactor > 0
                               ? static_cast<int>(parent.lineHeightFactor * style.fontSize + 0.5f)
                               : std::min(parent.lineHeight,
                                          static_cast<int>(maxLineHeightFactor * style.fontSize));
    }
    else
        LineHeight(lineHeight, style.fontSize, style,
                   [&](litehtml::css_length css) { return Pixels(css, style.fontSize); });
    const std::string decoration = own("text-decoration");
    style.ownDecoration = !decoration.empty();
    style.underline =
        decoration.empty() ? parent.underline : decoration.find("underline") != std::string::npos;
    style.lineThrough = decoration.empty() ? parent.lineThrough
                                           : decoration.find("line-through") != std::string::npos;
    const std::string textAlign = own("text-align");
    style.textAlign = textAlign.empty() ? parent.textAlign : textAlign;
    style.colour = parent.colour;
    style.colourAlpha = parent.colourAlpha;
    // A colour that doesn't show is left out as well: the text keeps its
    // parent's.
    if (const std::optional<StyleColour> colour = ColourOf(cascaded.get_property("color")))
        if (colour->alpha > 0)
        {
            style.colour = colour->rgb;
            style.colourAlpha = colour->alpha;
            style.ownColour = true;
        }
    if (const std::optional<StyleColour> background =
            ColourOf(cascaded.get_property("background-color")))
        if (background->alpha > 0)
        {
            style.background = background->rgb;
            style.backgroundAlpha = background->alpha;
        }

    auto length = [&](const char* name) {
        const char* value = cascaded.get_property(name);
        if (!value)
            return 0;
        litehtml::css_length css;
        css.fromString(value, "auto");
        return css.is_predefined() ? 0 : Pixels(css, style.fontSize);
    };
    style.marginLeft = length("margin-left");
    style.marginRight = length("margin-right");
    style.marginTop = length("margin-top");
    style.marginBottom = length("margin-bottom");
    style.paddingLeft = length("padding-left");
    style.paddingRight = length("padding-right");
    style.paddingTop = length("padding-top");
    style.paddingBottom = length("padding-bottom");
    if (const char* width = cascaded.get_property("width"))
    {
        litehtml::css_length css;
        css.fromString(width, "auto");
        if (!css.is_predefined())
            style.width = Pixels(css, style.fontSize);
        if (!css.is_predefined() && css.units() == litehtml::css_units_percentage &&
            std::isfinite(css.val()))
            style.widthPercent = static_cast<int>(std::clamp(css.val(), 0.0f, 100.0f));
    }
    style.height = LengthOrAuto(cascaded.get_property("height"), style.fontSize);
    if (own("position") == "fixed")
    {
        auto set = [&](const char* side) {
            return LengthOrAuto(cascaded.get_property(side), style.fontSize) >= 0;
        };
        const bool atTop = set("top") && (set("left") || !set("right"));
        style.fixed = atTop ? ElementStyle::Fixed::AtTop : ElementStyle::Fixed::Elsewhere;
    }
    ComputeTableParts(cascaded, parent, style);
    ComputeText(cascaded, parent, style);
    ComputeBox(cascaded, style);
    // A floated box's width, and those of the items of a row, are shares of
    // a row that the sidebar guess makes columns of; alone in its line a
    // box of that width would only push what follows it down.
    if (style.floating != ElementStyle::Float::None || parent.flexRow)
        style.boxWidth = style.maxWidth = ElementStyle::Measure();
    return style;
}

void PageStyles::ComputeTableParts(const litehtml::style& cascaded, const ElementStyle& parent,
                                   ElementStyle& style) const
{
    using Display = ElementStyle::Display;
    const char* verticalAlign = cascaded.get_property("vertical-align");
    const std::string align = verticalAlign ? LowerCase(verticalAlign) : std::string();
    // A row inherits its group's alignment and a cell its row's, as a
    // browser's own stylesheet makes them; a group starts in the middle.
    const bool inherits = align == "inherit" || (style.display == Display::TableRow ||
                                                 style.display == Display::TableCell);
    style.verticalAlign = VerticalAlignOf(align, inherits ? parent.verticalAlign
                                                          : ElementStyle::VerticalAlign::Middle);
    if (style.display == Display::TableCell)
    {
        // The view's table draws a grid, which stands for cells bordered
        // across and along: rules between rows alone are left out.
        auto drawn = [&cascaded](const char* side) {
            const std::string name = std::string("border-") + side;
            const char* borderStyle = cascaded.get_property((name + "-style").c_str());
            const char* borderWidth = cascaded.get_property((name + "-width").c_str());
            litehtml::css_length width;
            width.fromString(borderWidth ? borderWidth : "medium", "thin;medium;thick");
            const std::string line = borderStyle ? LowerCase(borderStyle) : "none";
            return line != "none" && line != "hidden" && (width.is_predefined() || width.val() > 0);
        };
        style.cellBorder = (drawn("top") || drawn("bottom")) && (drawn("left") || drawn("right"));
    }
    if (style.display != Display::Table)
        return;
    const char* collapse = cascaded.get_property("border-collapse");
    if (collapse && LowerCase(collapse) == "collapse")
        style.cellSpacing = 0;
    else if (const char* spacing = cascaded.get_property("-litehtml-border-spacing-x"))
    {
        litehtml::css_length css;
        css.fromString(spacing, "");
        if (!css.is_predefined())
            style.cellSpacing = std::max(0, Pixels(css, style.fontSize));
    }
}

void PageStyles::ComputeText(const litehtml::style& cascaded, const ElementStyle& parent,
                             ElementStyle& style) const
{
    auto own = [&cascaded](const char* name) -> std::string {
        const char* value = cascaded.get_property(name);
        return value ? LowerCase(value) : std::string();
    };
    const std::string listStyle = own("list-style-type");
    style.listMarker =
        listStyle.empty() || listStyle == "inherit" ? parent.listMarker : ListMarkerOf(listStyle);
    const std::string transform = own("text-transform");
    style.textTransform = transform.empty() || transform == "inherit" ? parent.textTransform
                                                                      : TextTransformOf(transform);
    // The two names of one property, the newer taken where both are set.
    const std::string overflowWrap =
        own("overflow-wrap").empty() ? own("word-wrap") : own("overflow-wrap");
    const std::string wordBreak = own("word-break");
    const bool inherits = (overflowWrap.empty() || overflowWrap == "inherit") &&
                          (wordBreak.empty() || wordBreak == "inherit");
    style.breaksWords = inherits ? parent.breaksWords
                                 : overflowWrap == "break-word" || overflowWrap == "anywhere" ||
                                       wordBreak == "break-all" || wordBreak == "break-word";
    style.textIndent = parent.textIndent;
    if (const char* indent = cascaded.get_property("text-indent"))
    {
        litehtml::css_length css;
        css.fromString(indent, "");
        style.textIndent = css.is_predefined() ? 0 : Pixels(css, style.fontSize);
    }
}

void PageStyles::ComputeBox(const litehtml::style& cascaded, ElementStyle& style) const
{
    // Only blocks are drawn as boxes; an inline element's box costs no
    // look-ups.
    if (style.display == ElementStyle::Display::Inline ||
        style.display == ElementStyle::Display::None)
        return;
    const struct
    {
        const char* style;
        const char* width;
        const char* colour;
        ElementStyle::Border& border;
    } sides[] = {
        {"border-top-style", "border-top-width", "border-top-color", style.borderTop},
        {"border-right-style", "border-right-width", "border-right-color", style.borderRight},
        {"border-bottom-style", "border-bottom-width", "border-bottom-color", style.borderBottom},
        {"border-left-style", "border-left-width", "border-left-color", style.borderLeft}};
    for (const auto& side : sides)
    {
        const char* borderStyle = cascaded.get_property(side.style);
        if (!borderStyle || LowerCase(borderStyle) == "none" || LowerCase(borderStyle) == "hidden")
            continue;
        const char* width = cascaded.get_property(side.width);
        side.border.width = BorderWidth(width ? LowerCase(width) : "medium", style.fontSize);
        // Without a colour of its own a border takes the text's, as CSS's
        // currentColor.
        side.border.colour = style.colour;
        if (const char* colour = cascaded.get_property(side.colour))
            if (const std::optional<StyleColour> drawn = ColourOf(colour))
                side.border.colour = drawn->rgb;
    }
    style.boxWidth = MeasureOf(cascaded.get_property("width"), style.fontSize);
    style.maxWidth = MeasureOf(cascaded.get_property("max-width"), style.fontSize);
    if (const char* sizing = cascaded.get_property("box-sizing"))
        style.borderBox = LowerCase(sizing) == "border-box";
    auto isAuto = [&cascaded](const char* name) {
        const char* value = cascaded.get_property(name);
        return value && LowerCase(value) == "auto";
    };
    style.marginLeftAuto = isAuto("margin-left");
    style.marginRightAuto = isAuto("margin-right");
}

int PageStyles::BorderWidth(const std::string& value, int fontSize) const
{
    // A browser's widths of the keywords.
    static const struct
    {
        const char* name;
        int pixels;
    } keywords[] = {{"thin", 1}, {"medium", 3}, {"thick", 5}};
    for (const auto& keyword : keywords)
        if (value == keyword.name)
            return keyword.pixels;
    litehtml::css_length css;
    css.fromString(value, "");
    if (css.is_predefined() || css.units() == litehtml::css_units_percentage)
        return 0;
    return std::clamp(Pixels(css, fontSize), 0, maxBorderPx);
}

ElementStyle::Measure PageStyles::MeasureOf(const char* value, int fontSize) const
{
    using Measure = ElementStyle::Measure;
    Measure measure;
    if (!value)
        return measure;
    litehtml::css_length css;
    css.fromString(value, "auto");
    if (css.is_predefined() || !std::isfinite(css.val()) || css.val() < 0)
        return measure;
    if (css.units() == litehtml::css_units_percentage)
    {
        // No wider than the block around it.
        constexpr float whole = 100;
        measure.unit = Measure::Unit::Percent;
        measure.value = static_cast<int>(std::min(css.val(), whole) * Measure::perPercent);
    }
    else
    {
        const int pixels = Pixels(css, fontSize);
        // Narrower than a word or two, a box hides its text (as a
        // clipped label for screen readers does) rather than sets its
        // measure: in the view, which clips nothing, it would stand a
        // word on each line.
        if (pixels < minMeasurePx)
            return measure;
        measure.unit = Measure::Unit::Pixels;
        measure.value = pixels;
    }
    return measure;
}
