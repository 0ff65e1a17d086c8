// Computing a page's styles with litehtml, on a tree of its elements alone:
// the text is the writer's, read from the parser's tree, so the engine never
// holds an object for each word.

#include "package/PageStyles.h"

#include "package/HtmlTree.h"
#include "package/MarkupText.h"
#include "package/SelectorIndex.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace
{
// What a browser's own stylesheet says of the elements, where the view
// needs to know: which are blocks, which are never shown, and the fonts
// that the view gives the tags it knows, so that a style only differs from
// its parent's where the author's stylesheets make it.
const char* const userAgentStylesheet = R"CSS(
html, address, blockquote, body, center, dd, details, dialog, dir, div, dl, dt, fieldset,
figcaption, figure, footer, form, h1, h2, h3, h4, h5, h6, header, hgroup, hr, legend, listing,
main, menu, nav, ol, p, plaintext, pre, section, summary, ul, xmp, article, aside, noscript,
optgroup, frameset, frame { display: block; }
head, link, meta, script, style, title, template, base, datalist, noembed, noframes, param, rp,
area, map { display: none; }
[hidden] { display: none; }
li { display: list-item; }
table { display: table; }
caption { display: table-caption; }
tr { display: table-row; }
td, th { display: table-cell; }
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
)CSS";

// The browser's stylesheet is parsed once and shared by all pages. It serves both as the context
// of each page's document and, through master_css, as the first layer of the cascade in Apply.
litehtml::context& UserAgentContext()
{
    static litehtml::context context = [] {
        litehtml::context loaded;
        loaded.load_master_stylesheet(userAgentStylesheet);
        return loaded;
    }();
    return context;
}

// Reduces the CSS display values to the few kinds the writer tells apart. Values must come in
// lower case, as Compute passes them. Whatever isn't listed, such as "inline-block" or
// "inline-flex", becomes Inline; Compute records a flex row separately, since "flex" turns into a
// plain Block here.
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

// A font-size value in pixels, for an element whose parent's font is
// parentSize pixels.
int FontSize(const std::string& value, int parentSize)
{
    static const struct
    {
        const char* name;
        int pixels;
    } keywords[] = {{"xx-small", 9}, {"x-small", 10}, {"small", 13},   {"medium", 16},
                    {"large", 18},   {"x-large", 24}, {"xx-large", 32}};
    // The keywords are fixed sizes and don't depend on the parent's font.
    for (const auto& keyword : keywords)
        if (value == keyword.name)
            return keyword.pixels;
    // Whole-number arithmetic: a parent of 16 gives 80 / 6 = 13. A parent of 1 would give 0, hence
    // the lower bound.
    if (value == "smaller")
        return std::max(1, parentSize * 5 / 6);
    // A parent of 16 gives 96 / 5 = 19.
    if (value == "larger")
        return parentSize * 6 / 5;
    litehtml::css_length length;
    length.fromString(value, "");
    // A value in which the engine finds no number keeps the parent's size.
    if (length.is_predefined())
        return parentSize;
    const float number = length.val();
    // The units are worked out in fractions and rounded once at the end: 1.17em in a parent of 16
    // is 18.72, so 19 pixels.
    float pixels = number;
    switch (length.units())
    {
    case litehtml::css_units_em:
        pixels = number * parentSize;
        break;
    case litehtml::css_units_ex:
        pixels = number * parentSize / 2;
        break;
    case litehtml::css_units_percentage:
        pixels = number * parentSize / 100;
        break;
    // Relative to a fixed 16 pixels, even if the page gives its root element another font size;
    // Pixels does the same.
    case litehtml::css_units_rem:
        pixels = number * 16;
        break;
    // 96 pixels and 72 points to the inch: 12pt is 16 pixels.
    case litehtml::css_units_pt:
        pixels = number * 96 / 72;
        break;
    case litehtml::css_units_px:
    case litehtml::css_units_none:
        break;
    // Any other unit, such as vw or cm, leaves the parent's size.
    default:
        return parentSize;
    }
    // Kept within what a screen shows, whatever a page asks for.
    return std::clamp(static_cast<int>(pixels + 0.5f), 1, 400);
}

// Looks for the names anywhere in the whole font list, so "courier new" matches, and so does
// "arial, monospace", where the fixed-width font is only the fallback. The list must be in lower
// case, as Compute passes it.
bool IsMonospaceFamily(const std::string& family)
{
    for (const char* mono : {"monospace", "courier", "mono", "consolas", "menlo", "monaco"})
        if (family.find(mono) != std::string::npos)
            return true;
    return false;
}

// A colour as 0xRRGGBB, so red 255, green 128, blue 0 gives 0xFF8000. Nothing is returned for a
// keyword that names no colour of its own or for a value the engine doesn't know as a colour; the
// caller then keeps what it had.
std::optional<std::uint32_t> Rgb(const char* value, litehtml::document_container* container)
{
    const std::string lower = LowerCase(value);
    if (lower == "transparent" || lower == "inherit" || lower == "initial" || lower == "none" ||
        !litehtml::web_color::is_color(value))
        return std::nullopt;
    const litehtml::web_color colour = litehtml::web_color::from_string(value, container);
    // Only full transparency counts as no colour. A partly transparent one is taken as opaque,
    // since the result has no room for alpha.
    if (colour.alpha == 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(colour.red) << 16 | colour.green << 8 | colour.blue;
}

// An element's tag name as the engine's selectors match it, in lower case.
std::string TagName(const GumboElement& element)
{
    if (element.tag != GUMBO_TAG_UNKNOWN)
        return gumbo_normalized_tagname(element.tag);
    // For a tag the parser doesn't know, the name is cut out of the source text: gumbo narrows
    // "<My-Tag a=1>" to "My-Tag", which is then put in lower case. An element without source text
    // gets an empty name.
    GumboStringPiece name = element.original_tag;
    gumbo_tag_from_original_text(&name);
    std::string lower(name.data ? name.data : "", name.data ? name.length : 0);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsStylesheetLink(const GumboNode& node)
{
    const char* rel = HtmlTree::Attribute(node, "rel");
    // Stylesheets passes the href on without testing it, so a link that lacks one must fail here.
    if (!rel || !HtmlTree::Attribute(node, "href"))
        return false;
    std::string words = rel;
    for (char& c : words)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // An alternate stylesheet is one the reader would have to choose.
    return words.find("stylesheet") != std::string::npos &&
           words.find("alternate") == std::string::npos;
}

// Joins the text directly inside the element, not that of nested elements. This is enough for a
// STYLE element, whose content the parser keeps as plain text.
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
    // The nodes still to visit are kept on the heap, so a deeply nested page can't exhaust the
    // call stack.
    std::vector<const GumboNode*> pending{&root};
    while (!pending.empty())
    {
        const GumboNode* node = pending.back();
        pending.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT)
            continue;
        visit(*node);
        const GumboVector& children = node->v.element.children;
        // Pushed last to first, so that the first child is popped next and its whole subtree is
        // visited before its sibling. Stylesheets depends on this order: between equal rules, the
        // later sheet wins.
        for (unsigned i = children.length; i-- > 0;)
            pending.push_back(static_cast<const GumboNode*>(children.data[i]));
    }
}
}

// All the work is done here: Build makes the engine's elements, Stylesheets collects the page's
// rules, and Apply computes one style per element. Afterwards Of only looks the results up. The
// document holds the container's address, so the container has to live as long as it does.
PageStyles::PageStyles(const HtmlTree& tree, const std::string& pageLocation, int viewWidth,
                       StyleContainer::StylesheetLoader loader, std::size_t maxElements,
                       int maxDepth)
    : m_viewWidth(viewWidth), m_container(viewWidth, std::move(loader)),
      m_document(std::make_shared<litehtml::document>(&m_container, &UserAgentContext()))
{
    Build(tree, maxElements, maxDepth);
    // Apply reads the first element, so it can't run without one. Of then returns null for every
    // element.
    if (m_styled.empty())
        return;
    Apply(UserAgentContext().master_css(), Stylesheets(tree, pageLocation));
}

PageStyles::~PageStyles()
{
    // The elements refer to their parents and children; the engine's own
    // documents break the cycle the same way.
    if (!m_styled.empty())
        m_styled.front().element->clearRecursive();
}

// Null means that Build left the element out: it was past a limit, outside HTML, one of the
// skipped tags, or inside an element that was left out. The same index serves m_styled and
// m_styles, as Apply adds exactly one style for each element.
const ElementStyle* PageStyles::Of(const GumboNode& element) const
{
    const auto found = m_index.find(&element);
    return found == m_index.end() ? nullptr : &m_styles[found->second];
}

// Copies the page's HTML elements into the engine's tree, without their text. Elements enter
// m_styled in document order, so a parent's index is lower than its children's; Apply relies on
// that.
void PageStyles::Build(const HtmlTree& tree, std::size_t maxElements, int maxDepth)
{
    struct Pending
    {
        const GumboNode* node;
        int parent;
        int depth;
    };
    // The root has no parent, marked by -1, and is at depth 0, so maxDepth is the number of levels
    // that are kept.
    std::vector<Pending> pending{{&tree.Root(), -1, 0}};
    // At the limit the walk just stops: the elements that come first in the document are kept and
    // the rest have no style.
    while (!pending.empty() && m_styled.size() < maxElements)
    {
        const Pending next = pending.back();
        pending.pop_back();
        const GumboNode& node = *next.node;
        // The children are pushed only at the end of the loop, so each "continue" here leaves out
        // the element's whole subtree.
        if (node.type != GUMBO_NODE_ELEMENT || next.depth >= maxDepth)
            continue;
        const GumboElement& element = node.v.element;
        // Stylesheets are read from the parser's tree; SVG and MathML are
        // pictures or text of their own.
        if (element.tag == GUMBO_TAG_STYLE || element.tag == GUMBO_TAG_LINK ||
            element.tag == GUMBO_TAG_SCRIPT || element.tag == GUMBO_TAG_TITLE ||
            element.tag_namespace != GUMBO_NAMESPACE_HTML)
            continue;

        litehtml::string_map attributes;
        for (unsigned i = 0; i < element.attributes.length; ++i)
        {
            const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
            attributes[attribute->name] = attribute->value;
        }
        litehtml::element::ptr created =
            m_document->create_element(TagName(element).c_str(), attributes);
        if (!created)
            continue;
        if (next.parent >= 0)
            m_styled[next.parent].element->appendChild(created);
        // Taken before the push, so that it is the position the element is about to get.
        const int index = static_cast<int>(m_styled.size());
        m_styled.push_back({&node, created, next.parent});
        m_index.emplace(&node, index);

        // Pushed in reverse, as in ForEachElement. Siblings are therefore appended to their parent
        // in page order, which selectors such as ":first-child" depend on.
        for (unsigned i = element.children.length; i-- > 0;)
            pending.push_back(
                {static_cast<const GumboNode*>(element.children.data[i]), index, next.depth + 1});
    }
}

// Matches and computes in a single pass. As parents come before children in m_styled, the
// ancestors, crowding and style of the parent are ready when a child needs them.
void PageStyles::Apply(const litehtml::css& userAgent, const litehtml::css& author)
{
    m_styles.reserve(m_styled.size());
    // The browser's rules and the page's are indexed apart, so that all matches of the first can
    // be merged before any of the second.
    const SelectorIndex browser(userAgent, *m_styled.front().element);
    const SelectorIndex page(author, *m_styled.front().element);
    std::vector<bool> crowded(m_styled.size());
    std::vector<AncestorFilter> ancestors(m_styled.size());
    // Stands in for the parent of the root element: what the root doesn't set itself comes from
    // these defaults.
    const ElementStyle root;
    for (std::size_t at = 0; at < m_styled.size(); ++at)
    {
        const int parent = m_styled[at].parent;
        if (parent >= 0)
        {
            // An element's filter is its parent's plus the parent itself, so it covers all its
            // ancestors but not the element.
            ancestors[at] = ancestors[parent];
            ancestors[at].AddElement(*m_styled[parent].element);
            // Once an element has more children than the limit, everything below it counts as
            // crowded, not just those children.
            crowded[at] = crowded[parent] || m_styled[parent].element->get_children_count() >
                                                 SelectorIndex::maxMatchedSiblings;
        }
        litehtml::element& element = *m_styled[at].element;
        // The cascade: the browser's styles, the page's, then the element's
        // style attribute, each merged by the engine's own rules of
        // precedence and importance.
        litehtml::style cascaded;
        browser.Match(element, crowded[at], ancestors[at], cascaded);
        page.Match(element, crowded[at], ancestors[at], cascaded);
        if (const char* attribute = element.get_attr("style"))
            cascaded.add(attribute, "", &element);
        m_styles.push_back(Compute(cascaded, parent < 0 ? root : m_styles[parent]));
    }
}

// Gathers the rules of the page's STYLE elements and linked stylesheets into one list, in document
// order. Addresses inside a STYLE element are relative to the page, those in a linked sheet to the
// sheet's own location.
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
        // Still empty for all other elements, and for a sheet that couldn't be loaded or that
        // Parseable turned down; the page goes on without it.
        if (!sheet)
            return;
        const char* media = HtmlTree::Attribute(node, "media");
        // A missing or empty media attribute gives no list, so the sheet applies to every medium.
        const litehtml::media_query_list::ptr mediaList =
            media && *media ? litehtml::media_query_list::create_from_string(media, m_document)
                            : nullptr;
        styles.parse_stylesheet(sheet->text.c_str(), sheet->location.c_str(), m_document,
                                mediaList);
    });
    // Sorted only once all sheets are in, because precedence runs across them: by specificity
    // first, then by order of appearance.
    styles.sort_selectors();

    // The media queries are decided once, for the view's screen.
    litehtml::media_features features;
    m_container.get_media_features(features);
    for (const litehtml::css_selector::ptr& selector : styles.selectors())
        if (selector->m_media_query)
            selector->m_media_query->apply_media_features(features);
    return styles;
}

// Converts a length to whole pixels. A percentage is taken of the view's width, not of the
// containing element's, which isn't known here: 10% at a width of 1280 is 128 pixels.
int PageStyles::Pixels(litehtml::css_length length, int fontSize) const
{
    // The engine reads rem off its document's root element, which these
    // documents don't have: the root's font is the browser's, 16 pixels.
    if (length.units() == litehtml::css_units_rem)
        return static_cast<int>(length.val() * 16);
    return m_document->cvt_units(length, fontSize, m_viewWidth);
}

// Turns the merged declarations into the values the writer uses. Inherited properties fall back on
// the parent's style, which must already be complete; the others, such as display, margins and
// background, fall back on defaults.
ElementStyle PageStyles::Compute(const litehtml::style& cascaded, const ElementStyle& parent) const
{
    // The element's own value of a property, or nothing.
    auto own = [&cascaded](const char* name) -> std::string {
        const char* value = cascaded.get_property(name);
        return value ? LowerCase(value) : std::string();
    };
    ElementStyle style;
    // The font size comes first, because the lengths further down may be given in em of it. Its
    // own em and percentages refer to the parent's size.
    style.fontSize = parent.fontSize;
    const std::string fontSize = own("font-size");
    if (!fontSize.empty())
        style.fontSize = FontSize(fontSize, parent.fontSize);

    const std::string display = own("display");
    style.display = DisplayOf(display.empty() ? "inline" : display);
    // Tested on the CSS value itself, as DisplayOf doesn't keep flex apart. Comparing six
    // characters catches "column-reverse" as well as "column"; without a direction the result is a
    // row, the CSS default.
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
    // An element that sets "visible" is shown even inside a hidden parent. Any other value,
    // "collapse" included, hides it.
    style.hidden = visibility.empty() ? parent.hidden : visibility != "visible";
    const std::string whiteSpace = own("white-space");
    // Only values that keep both spaces and line breaks count; "nowrap" and "pre-line" turn an
    // inherited setting off.
    style.preformatted =
        whiteSpace.empty() ? parent.preformatted : whiteSpace == "pre" || whiteSpace == "pre-wrap";
    const std::string weight = own("font-weight");
    // Numeric weights are bold from 600 up. Words that aren't listed, such as "normal", give 0 in
    // atoi and so turn bold off.
    style.bold = weight.empty()
                     ? parent.bold
                     : weight == "bold" || weight == "bolder" || std::atoi(weight.c_str()) >= 600;
    const std::string fontStyle = own("font-style");
    style.italic =
        fontStyle.empty() ? parent.italic : fontStyle == "italic" || fontStyle == "oblique";
    const std::string family = own("font-family");
    style.monospace = family.empty() ? parent.monospace : IsMonospaceFamily(family);
    const std::string decoration = own("text-decoration");
    // Handled like an inherited property, so that the parent's line carries on through its
    // children. One declaration decides both lines: "underline" on a child ends a line-through
    // from its parent.
    style.underline =
        decoration.empty() ? parent.underline : decoration.find("underline") != std::string::npos;
    style.lineThrough = decoration.empty() ? parent.lineThrough
                                           : decoration.find("line-through") != std::string::npos;
    const std::string listStyle = own("list-style-type");
    style.listStyleNone = listStyle.empty() ? parent.listStyleNone : listStyle == "none";
    const std::string textAlign = own("text-align");
    style.textAlign = textAlign.empty() ? parent.textAlign : textAlign;
    // A colour that Rgb can't give leaves the parent's in place. ownColour is set only for a
    // colour declared on this element, so the two cases can be told apart.
    style.colour = parent.colour;
    if (const char* colour = cascaded.get_property("color"))
        if (const std::optional<std::uint32_t> rgb = Rgb(colour, m_document->container()))
        {
            style.colour = *rgb;
            style.ownColour = true;
        }
    // Taken from this element alone, since CSS doesn't inherit backgrounds.
    if (const char* background = cascaded.get_property("background-color"))
        if (const std::optional<std::uint32_t> rgb = Rgb(background, m_document->container()))
            style.background = *rgb;

    // A margin or padding in pixels, 0 when it is unset or "auto". An em is the element's own font
    // size, so 2em at 20 pixels is 40.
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
        // For "auto" the width keeps its default instead of becoming 0 as the margins do.
        if (!css.is_predefined())
            style.width = Pixels(css, style.fontSize);
    }
    return style;
}
