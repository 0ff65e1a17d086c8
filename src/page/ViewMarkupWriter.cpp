// Writing a page in the view's dialect, in one pass over the parser's tree,
// without recursion: a deeply nested page costs heap, never stack.

#include "page/ViewMarkupWriter.h"

#include "page/BlockTag.h"
#include "page/HtmlTree.h"
#include "page/LinkTargets.h"
#include "page/MarkupText.h"
#include "page/PagePreparation.h"
#include "page/PageStyles.h"
#include "page/SvgMarkup.h"
#include "page/TagTraits.h"
#include "page/UnbrokenRun.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
const char* const utf8Declaration =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">";

// The text drawn over one inline picture.
constexpr std::size_t maxLabels = 2000;
// The view lays a list's items out twice, at the narrowest width and at its
// own, and a list inside it does the same each time: lists inside one
// another cost twice as much a level (nine, around 1000 short words, took
// 2.4 s). A table lays its cells out once a width, so a list this many
// lists in starts a new run inside a table of its own, which looks the same.
constexpr int maxListRun = 3;

// Spacing and indentation are kept within what a page on a screen uses.
constexpr int maxIndent = 240;
constexpr int maxSpacing = 64;

std::string Hex(std::uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

int TagsIn(const std::string& markup)
{
    return static_cast<int>(std::count(markup.begin(), markup.end(), '<'));
}

// The view's FONT sizes go in steps. A size at least this much larger than
// the outer one takes one step up or two, one at most this much of it one
// step down or two; nearer sizes keep the outer one, so that a page's small
// changes of size don't make the view's steps.
constexpr double oneStepLarger = 1.12;
constexpr double twoStepsLarger = 1.4;
constexpr double oneStepSmaller = 0.9;
constexpr double twoStepsSmaller = 0.7;

// The FONT size step of a font of size pixels inside one of parentSize, or
// nullptr for none.
const char* FontSizeStep(int size, int parentSize)
{
    if (parentSize <= 0 || size <= 0)
        return nullptr;
    const double ratio = static_cast<double>(size) / parentSize;
    return ratio >= twoStepsLarger    ? "+2"
           : ratio >= oneStepLarger   ? "+1"
           : ratio <= twoStepsSmaller ? "-2"
           : ratio <= oneStepSmaller  ? "-1"
                                      : nullptr;
}

bool IsBlock(const ElementStyle& style)
{
    return style.display != ElementStyle::Display::Inline &&
           style.display != ElementStyle::Display::None;
}

bool IsHtml(const GumboNode& node, GumboTag tag)
{
    return node.type == GUMBO_NODE_ELEMENT && node.v.element.tag == tag &&
           node.v.element.tag_namespace == GUMBO_NAMESPACE_HTML;
}

const GumboNode* Child(const GumboNode& node, unsigned i)
{
    return static_cast<const GumboNode*>(node.v.element.children.data[i]);
}

// The longest line of the PRE elements in node, in characters.
std::size_t LongestPreformattedLine(const GumboNode& node)
{
    std::size_t longest = 0;
    std::vector<std::pair<const GumboNode*, bool>> pending{{&node, false}};
    while (!pending.empty())
    {
        const auto [next, inPre] = pending.back();
        pending.pop_back();
        if (next->type == GUMBO_NODE_TEXT || next->type == GUMBO_NODE_WHITESPACE)
        {
            if (!inPre)
                continue;
            std::size_t line = 0;
            for (const char* c = next->v.text.text; *c; ++c)
            {
                if (*c == '\n')
                    line = 0;
                else if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80)
                    longest = std::max(longest, ++line);
            }
        }
        else if (next->type == GUMBO_NODE_ELEMENT)
            for (unsigned i = next->v.element.children.length; i-- > 0;)
                pending.push_back({Child(*next, i), inPre || IsHtml(*next, GUMBO_TAG_PRE)});
    }
    return longest;
}
}

struct ViewMarkupWriter::Item
{
    const GumboNode* node = nullptr;
    std::string markup;
};

struct ViewMarkupWriter::Frame
{
    std::vector<Item> items;
    std::size_t next = 0;
    std::string close;
    int depth = 0;           // tags of the view's markup open
    int nesting = 0;         // lists and tables open
    int listRun = 0;         // the view's lists open since the innermost table
    bool breaksLine = false; // its markup starts a line of the view, and its end another
    bool preformatted = false;
    bool flat = false;        // inside a list or table shown flat
    bool plainItems = false;  // a list whose items are shown without bullets
    bool inlineItems = false; // a list whose items stand on one line
    bool list = false;        // a list shown as the view's list
    bool inlineFlow = false;  // inside an item of a list on one line: no blocks
    int table = -1;           // the frame of the table this is in
    int row = -1;             // the frame of the row this is in
    std::size_t cells = 0;    // a table's cells
    int columns = 0;          // a row's columns
    std::string rowAnchor;    // a row's id, written in its first cell
    int reservedLeft = 0;     // the width of a column beside this content
};

// The element being entered: what the writers of its family make of it,
// before it is written and its frame opened.
struct ViewMarkupWriter::Element
{
    Element(const GumboNode& node, GumboTag tag, const ElementStyle* style)
        : node(node), tag(tag), style(style)
    {
    }

    // Opens a tag of the view's markup, closed when the element is left.
    void TagPair(const std::string& name, const std::string& tagAttributes = {});
    // Opens a tag for a font of its style, inside its other tags.
    void Wrap(const std::string& name, const std::string& tagAttributes = {});
    // Writes its id as an anchor inside its opening, where the view can
    // hold one, rather than before it.
    void MoveIdInside();
    unsigned Line() const { return node.v.element.start_pos.line; }

    const GumboNode& node;
    const GumboTag tag; // GUMBO_TAG_UNKNOWN outside HTML
    const ElementStyle* const style;
    const ElementStyle* parentStyle = nullptr;
    bool tags = true;            // not too deep for tags of its own
    bool block = false;          // a block, not inside a line of list items
    bool inlineItem = false;     // an item of a list on one line
    bool inList = false;         // an item of a list shown as the view's list
    bool inPreformatted = false; // inside preformatted text
    const char* id = nullptr;    // written as an anchor before it
    Frame frame;                 // what it opens
    std::string open, close, attributes;
    std::string inlineOpen, inlineClose; // the fonts its style gives
    std::string blockOpen, blockClose;   // its BLOCK
    std::vector<std::string> anchorsInside;
    bool blockBox = false;   // its spacing goes on a BLOCK
    bool ownSpacing = false; // the view spaces it itself
    bool picture = false;    // a picture of some size, beside which a line can break
    const char* anchorName = nullptr;
    std::size_t linksBefore = 0; // links noted before it, kept if its tags are left out
};

ViewMarkupWriter::ViewMarkupWriter(const HtmlTree& tree, const PageStyles& styles,
                                   const PageLimits& limits, const ViewContext& target)
    : m_tree(tree), m_styles(styles), m_limits(limits), m_viewWidth(target.viewWidth),
      m_pictureLocations(target.pictureLocations), m_out(m_result.markup)
{
}

ViewMarkupWriter::~ViewMarkupWriter() = default;

ViewMarkupWriter::Frame& ViewMarkupWriter::Top()
{
    return m_frames.back();
}

ViewMarkup ViewMarkupWriter::Write()
{
    m_out += "<html><head>";
    m_out += utf8Declaration;
    WriteHead();
    m_out += "</head>";
    WriteBody();
    m_out += "</html>";
    return std::move(m_result);
}

void ViewMarkupWriter::WriteHead()
{
    // The first TITLE of the page, wherever the parser put it.
    std::vector<const GumboNode*> pending{&m_tree.Root()};
    while (!pending.empty())
    {
        const GumboNode* node = pending.back();
        pending.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT)
            continue;
        if (IsHtml(*node, GUMBO_TAG_TITLE))
        {
            std::string title;
            for (unsigned i = 0; i < node->v.element.children.length; ++i)
                if (Child(*node, i)->type == GUMBO_NODE_TEXT ||
                    Child(*node, i)->type == GUMBO_NODE_WHITESPACE)
                    title += Child(*node, i)->v.text.text;
            std::string collapsed;
            for (char c : title)
                if (!IsHtmlSpace(c))
                    collapsed += c;
                else if (!collapsed.empty() && collapsed.back() != ' ')
                    collapsed += ' ';
            if (!collapsed.empty() && collapsed.back() == ' ')
                collapsed.pop_back();
            m_out += "<title>";
            AppendEscaped(m_out, collapsed.c_str(), false);
            m_out += "</title>";
            m_result.hasTitle = true;
            return;
        }
        for (unsigned i = node->v.element.children.length; i-- > 0;)
            pending.push_back(Child(*node, i));
    }
}

void ViewMarkupWriter::WriteBody()
{
    const GumboNode* body = HtmlTree::FirstChild(m_tree.Root(), GUMBO_TAG_BODY);
    std::string open = "<body";
    if (body)
    {
        for (const char* name : {"bgcolor", "text", "link"})
            CopyAttribute(open, *body, name);
        if (const char* background = HtmlTree::Attribute(*body, "background"))
        {
            AddAttribute(open, "background", ViewTarget(background));
            m_result.pictures.push_back(
                {background, ViewTarget(background), body->v.element.start_pos.line});
        }
        if (const ElementStyle* style = m_styles.Of(*body))
        {
            if (style->background != ElementStyle::transparent &&
                !HtmlTree::Attribute(*body, "bgcolor"))
                AddAttribute(open, "bgcolor", Hex(style->background));
            if (style->colour != 0 && !HtmlTree::Attribute(*body, "text"))
                AddAttribute(open, "text", Hex(style->colour));
        }
    }
    m_out += open + ">";
    m_out += "<a name=\"";
    m_out += topAnchorName;
    m_out += "\"></a>";
    if (!body)
    {
        m_out += "</body>";
        return;
    }
    if (const char* id = HtmlTree::Attribute(*body, "id"))
        WriteAnchor(id);

    Frame frame;
    frame.close = "</body>";
    frame.items = ItemsOf(*body, frame);
    m_frames.push_back(std::move(frame));
    while (!m_frames.empty())
    {
        Frame& top = Top();
        if (top.next == top.items.size())
        {
            Leave();
            continue;
        }
        const Item item = top.items[top.next++];
        if (!item.node)
        {
            m_out += item.markup;
            m_run.Break();
        }
        else if (item.node->type == GUMBO_NODE_ELEMENT)
            Enter(*item.node);
        else
            WriteText(*item.node);
    }
}

void ViewMarkupWriter::Leave()
{
    m_out += Top().close;
    if (Top().breaksLine)
        m_run.Break();
    else
        m_run.Add(TagsIn(Top().close));
    m_frames.pop_back();
}

std::vector<ViewMarkupWriter::Item> ViewMarkupWriter::ItemsOf(const GumboNode& node, Frame& frame)
{
    std::vector<Item> items;
    const GumboVector& children = node.v.element.children;
    items.reserve(children.length);
    const std::optional<SidebarGuess::Sidebar> sidebar =
        frame.nesting < m_limits.nesting && !frame.flat ? SidebarOf(node) : std::nullopt;
    if (!sidebar)
    {
        for (unsigned i = 0; i < children.length; ++i)
            items.push_back({Child(node, i), {}});
        return items;
    }
    const GumboNode* column = Child(node, static_cast<unsigned>(sidebar->child));
    const bool left = sidebar->side == ElementStyle::Float::Left;
    const std::string columnCell =
        "<td valign=\"top\" width=\"" + std::to_string(sidebar->width) + "\">";
    items.push_back({nullptr, "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"" +
                                  std::to_string(SidebarGuess::cellPadding) +
                                  "\" border=\"0\"><tr>" +
                                  (left ? columnCell : std::string("<td valign=\"top\">"))});
    if (left)
    {
        items.push_back({column, {}});
        items.push_back({nullptr, "</td><td valign=\"top\">"});
    }
    items.push_back({nullptr, BlockTagOpening()});
    for (unsigned i = 0; i < children.length; ++i)
        if (Child(node, i) != column)
            items.push_back({Child(node, i), {}});
    items.push_back({nullptr, BlockTagEnd()});
    if (!left)
    {
        items.push_back({nullptr, "</td>" + columnCell});
        items.push_back({column, {}});
    }
    items.push_back({nullptr, "</td></tr></table>"});
    // The content of a page with a sidebar often keeps room for it with a
    // margin, which the column makes needless.
    frame.reservedLeft = left ? sidebar->width : 0;
    frame.nesting += 1;
    return items;
}

std::optional<SidebarGuess::Sidebar> ViewMarkupWriter::SidebarOf(const GumboNode& node) const
{
    const GumboVector& children = node.v.element.children;
    std::vector<const ElementStyle*> styles;
    styles.reserve(children.length);
    for (unsigned i = 0; i < children.length; ++i)
        styles.push_back(Child(node, i)->type == GUMBO_NODE_ELEMENT ? m_styles.Of(*Child(node, i))
                                                                    : nullptr);
    const ElementStyle* own = m_styles.Of(node);
    std::optional<SidebarGuess::Sidebar> sidebar =
        SidebarGuess::Find(styles, own && own->flexRow, m_viewWidth);
    // The view widens a table's column to its longest preformatted line,
    // and the rest of the column with it, where a browser scrolls the line
    // alone: with such a line the column's content would run past the
    // window, so the page keeps its own order.
    for (unsigned i = 0; i < children.length && sidebar; ++i)
        if (i != sidebar->child &&
            !SidebarGuess::LeavesRoomFor(LongestPreformattedLine(*Child(node, i)), sidebar->width,
                                         m_viewWidth))
            sidebar.reset();
    return sidebar;
}

void ViewMarkupWriter::Enter(const GumboNode& node)
{
    if (m_cut)
        return;
    if (++m_elements > m_limits.elements)
    {
        m_cut = true;
        Reached("the page holds more than " + std::to_string(m_limits.elements) +
                " elements; the rest of it is left out");
        return;
    }
    if (node.v.element.tag_namespace == GUMBO_NAMESPACE_SVG)
    {
        WriteAnchorsOf(node);
        WriteInlinePicture(node);
        return;
    }
    const bool html = node.v.element.tag_namespace == GUMBO_NAMESPACE_HTML;
    const GumboTag tag = html ? node.v.element.tag : GUMBO_TAG_UNKNOWN;
    const ElementStyle* style = m_styles.Of(node);
    if ((html && TagTraits::Has(tag, TagTrait::NeverShown)) ||
        (style && (style->display == ElementStyle::Display::None || style->hidden)))
    {
        WriteAnchorsOf(node);
        return;
    }
    Element element = Begin(node, tag, style);
    if (!OpenTag(element))
        return;
    WriteStyleFonts(element);
    WriteBlockBox(element);
    if (style && style->preformatted)
        element.frame.preformatted = true;
    Open(element);
}

ViewMarkupWriter::Element ViewMarkupWriter::Begin(const GumboNode& node, GumboTag tag,
                                                  const ElementStyle* style)
{
    const Frame& parent = Top();
    Element element(node, tag, style);
    Frame& frame = element.frame;
    frame.depth = parent.depth;
    frame.nesting = parent.nesting;
    frame.preformatted = parent.preformatted;
    frame.flat = parent.flat;
    frame.table = parent.table;
    frame.row = parent.row;
    frame.listRun = parent.listRun;
    frame.reservedLeft = parent.reservedLeft;
    frame.inlineFlow = parent.inlineFlow || parent.inlineItems;
    element.inlineItem = parent.inlineItems;
    element.inList = parent.list;
    element.inPreformatted = parent.preformatted;
    element.id = node.v.element.tag_namespace == GUMBO_NAMESPACE_HTML
                     ? HtmlTree::Attribute(node, "id")
                     : nullptr;
    element.tags = parent.depth < m_limits.depth;
    if (!element.tags)
        Reached("the page nests its elements more than " + std::to_string(m_limits.depth) +
                " deep; deeper ones are shown flat");
    element.block = style && IsBlock(*style) && !frame.inlineFlow;
    element.parentStyle = style && node.parent && node.parent->type == GUMBO_NODE_ELEMENT
                              ? m_styles.Of(*node.parent)
                              : nullptr;
    element.linksBefore = m_result.links.size();
    return element;
}

bool ViewMarkupWriter::OpenTag(Element& element)
{
    switch (element.tags ? element.tag : GUMBO_TAG_UNKNOWN)
    {
    case GUMBO_TAG_A:
        OpenLink(element);
        return true;
    case GUMBO_TAG_MAP:
    case GUMBO_TAG_AREA:
        OpenMapPart(element);
        return true;
    case GUMBO_TAG_IMG:
        OpenPicture(element);
        return true;
    case GUMBO_TAG_BR:
    case GUMBO_TAG_HR:
    case GUMBO_TAG_WBR:
    case GUMBO_TAG_Q:
        OpenMark(element);
        return true;
    case GUMBO_TAG_FONT:
        OpenFont(element);
        return true;
    case GUMBO_TAG_P:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_CENTER:
    case GUMBO_TAG_PRE:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_ADDRESS:
        OpenTextBlock(element);
        return true;
    case GUMBO_TAG_UL:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_DL:
        OpenList(element);
        return true;
    case GUMBO_TAG_LI:
    case GUMBO_TAG_DT:
    case GUMBO_TAG_DD:
        OpenListItem(element);
        return true;
    case GUMBO_TAG_TABLE:
        OpenTable(element);
        return true;
    case GUMBO_TAG_TR:
        return OpenRow(element);
    case GUMBO_TAG_TD:
    case GUMBO_TAG_TH:
        return OpenCell(element);
    case GUMBO_TAG_CAPTION:
        // Written above its table, by the table.
        WriteAnchorsOf(element.node);
        return false;
    case GUMBO_TAG_TBODY:
    case GUMBO_TAG_THEAD:
    case GUMBO_TAG_TFOOT:
        // The view's tables hold their rows directly.
        return true;
    default:
        if (const char* name = element.tags ? TagTraits::ViewName(element.tag) : nullptr)
            element.TagPair(name);
        else if (element.tags && element.block)
            element.blockBox = true;
        return true;
    }
}

void ViewMarkupWriter::Open(Element& element)
{
    Frame& frame = element.frame;
    // Blocks, line breaks and pictures let the view break a line; any
    // other tag is one more piece of its line's run without a place to
    // break, which past the bound is written without its tags.
    frame.breaksLine =
        element.picture ||
        TagTraits::StartsViewBlock(element.blockOpen + element.open + element.inlineOpen);
    if (frame.breaksLine)
        m_run.Break();
    else if (!m_run.Admit(TagsIn(element.open + element.inlineOpen), element.inPreformatted, m_out))
    {
        ReachedUnbrokenRun();
        element.open.clear();
        element.close.clear();
        element.inlineOpen.clear();
        element.inlineClose.clear();
        m_result.links.resize(element.linksBefore);
        element.anchorName = nullptr;
    }
    if (element.anchorName)
        m_result.anchors.insert(element.anchorName);
    if (element.id)
        WriteAnchor(element.id);
    m_out += element.blockOpen + element.open + element.inlineOpen;
    for (const std::string& anchor : element.anchorsInside)
        WriteAnchor(anchor);
    frame.close = element.inlineClose + element.close + element.blockClose;
    frame.items = ItemsOf(element.node, frame);
    m_frames.push_back(std::move(frame));
}

void ViewMarkupWriter::Element::TagPair(const std::string& name, const std::string& tagAttributes)
{
    open += "<" + name + tagAttributes + ">";
    close = "</" + name + ">" + close;
    ++frame.depth;
}

void ViewMarkupWriter::Element::Wrap(const std::string& name, const std::string& tagAttributes)
{
    inlineOpen += "<" + name + tagAttributes + ">";
    inlineClose = "</" + name + ">" + inlineClose;
    ++frame.depth;
}

void ViewMarkupWriter::Element::MoveIdInside()
{
    if (id)
        anchorsInside.push_back(id);
    id = nullptr;
}

// Links and anchors.

void ViewMarkupWriter::OpenLink(Element& element)
{
    if (const char* href = HtmlTree::Attribute(element.node, "href"))
    {
        const std::string target = ViewTarget(href);
        AddAttribute(element.attributes, "href", target);
        m_result.links.push_back({href, target, element.Line()});
    }
    if (const char* name = HtmlTree::Attribute(element.node, "name"))
    {
        AddAttribute(element.attributes, "name", ViewAnchorName(name));
        element.anchorName = name;
    }
    if (element.block)
        element.TagPair("div");
    element.TagPair("a", element.attributes);
}

void ViewMarkupWriter::OpenMapPart(Element& element)
{
    if (element.tag == GUMBO_TAG_MAP)
    {
        CopyAttribute(element.attributes, element.node, "name");
        element.TagPair("map", element.attributes);
        return;
    }
    for (const char* name : {"shape", "coords"})
        CopyAttribute(element.attributes, element.node, name);
    if (const char* href = HtmlTree::Attribute(element.node, "href"))
    {
        AddAttribute(element.attributes, "href", ViewTarget(href));
        m_result.links.push_back({href, ViewTarget(href), element.Line()});
    }
    element.open = "<area" + element.attributes + ">";
}

// Pictures.

void ViewMarkupWriter::OpenPicture(Element& element)
{
    const GumboNode& node = element.node;
    if (const char* src = HtmlTree::Attribute(node, "src"))
    {
        AddAttribute(element.attributes, "src", ViewTarget(src));
        m_result.pictures.push_back({src, ViewTarget(src), element.Line()});
    }
    for (const char* name : {"width", "height", "alt", "usemap", "align", "border"})
        CopyAttribute(element.attributes, node, name);
    element.open = "<img" + element.attributes + ">";
    element.picture = true;
    for (const char* name : {"width", "height"})
        if (const char* size = HtmlTree::Attribute(node, name))
            element.picture = element.picture && std::atoi(size) > 0;
}

// Text and fonts.

void ViewMarkupWriter::OpenMark(Element& element)
{
    switch (element.tag)
    {
    case GUMBO_TAG_BR:
        element.open = "<br>";
        break;
    case GUMBO_TAG_HR:
        for (const char* name : {"width", "size", "align", "noshade"})
            CopyAttribute(element.attributes, element.node, name);
        element.open = "<hr" + element.attributes + ">";
        break;
    case GUMBO_TAG_Q:
        element.open = "\"";
        element.close = "\"";
        break;
    default: // WBR, where the view breaks no line
        break;
    }
}

void ViewMarkupWriter::OpenFont(Element& element)
{
    for (const char* name : {"color", "size"})
        CopyAttribute(element.attributes, element.node, name);
    // The toolkit looks every new face up in the system's fonts, which
    // takes milliseconds and keeps memory each: past a few dozen faces a
    // page gets none of its own.
    if (const char* face = HtmlTree::Attribute(element.node, "face"))
    {
        if (m_faces.count(face) || m_faces.size() < m_limits.faces)
        {
            m_faces.insert(face);
            AddAttribute(element.attributes, "face", face);
        }
        else
            Reached("the page names more than " + std::to_string(m_limits.faces) +
                    " fonts; the rest are shown in the view's");
    }
    element.TagPair("font", element.attributes);
}

void ViewMarkupWriter::OpenTextBlock(Element& element)
{
    const GumboTag tag = element.tag;
    element.blockBox = TagTraits::Has(tag, TagTrait::BlockBox);
    element.ownSpacing = TagTraits::Has(tag, TagTrait::OwnSpacing);
    if (TagTraits::Has(tag, TagTrait::KeepsName))
    {
        // Written with its own tag, or a BLOCK's, once its box is known.
        Align(element);
        return;
    }
    element.frame.preformatted = element.frame.preformatted || tag == GUMBO_TAG_PRE;
    element.TagPair(TagTraits::ViewName(tag));
    // The view parses a PRE's content again on its own, and finds the
    // last of its outermost tags by walking them all: inside a FONT of
    // no attributes, which draws nothing, there is only one (a listing
    // of 50,000 tags took 3 s).
    if (tag == GUMBO_TAG_PRE)
        element.TagPair("font");
}

void ViewMarkupWriter::WriteStyleFonts(Element& element)
{
    const ElementStyle* style = element.style;
    const ElementStyle* parent = element.parentStyle;
    if (!style || !parent || !element.tags)
        return;
    const GumboTag tag = element.tag;
    auto gains = [&](bool own, bool parents, TagTrait trait) {
        return own && !parents && !TagTraits::Has(tag, trait);
    };
    if (gains(style->bold, parent->bold, TagTrait::Bold))
        element.Wrap("b");
    if (gains(style->italic, parent->italic, TagTrait::Italic))
        element.Wrap("i");
    if (gains(style->monospace, parent->monospace, TagTrait::Monospace))
        element.Wrap("tt");
    if (tag != GUMBO_TAG_A && gains(style->underline, parent->underline, TagTrait::Underline))
        element.Wrap("u");
    if (gains(style->lineThrough, parent->lineThrough, TagTrait::LineThrough))
        element.Wrap("strike");
    std::string fontAttributes;
    // The view gives links a colour of its own, which only a colour set
    // for the link itself overrides, as in a browser.
    if (style->colour != parent->colour || (tag == GUMBO_TAG_A && style->ownColour))
        AddAttribute(fontAttributes, "color", Hex(style->colour));
    if (!TagTraits::Has(tag, TagTrait::SetsOwnSize))
        if (const char* step = FontSizeStep(style->fontSize, parent->fontSize))
            AddAttribute(fontAttributes, "size", step);
    if (!fontAttributes.empty())
        element.Wrap("font", fontAttributes);
}

// Lists.

bool ViewMarkupWriter::NestsTooDeep(Element& element)
{
    Frame& frame = element.frame;
    if (++frame.nesting <= m_limits.nesting && !frame.flat)
        return false;
    if (!frame.flat)
        Reached("the page nests its lists and tables more than " +
                std::to_string(m_limits.nesting) + " deep; deeper ones are shown flat");
    frame.flat = true;
    element.TagPair("div");
    return true;
}

void ViewMarkupWriter::OpenList(Element& element)
{
    if (NestsTooDeep(element))
        return;
    Frame& frame = element.frame;
    NoteListItems(element);
    element.blockBox = TagTraits::Has(element.tag, TagTrait::BlockBox);
    element.ownSpacing = TagTraits::Has(element.tag, TagTrait::OwnSpacing);
    if (frame.inlineItems)
        element.TagPair("div");
    else if (frame.plainItems)
    {
        int left = element.style ? element.style->marginLeft + element.style->paddingLeft : 0;
        left = std::clamp(left, 0, maxIndent);
        element.TagPair(blockTagName, left > 0 ? " left=\"" + std::to_string(left) + "\"" : "");
    }
    else
    {
        frame.list = element.tag != GUMBO_TAG_DL;
        if (frame.list && frame.listRun == maxListRun)
        {
            element.TagPair("table",
                            " width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\"");
            element.TagPair("tr");
            element.TagPair("td");
            frame.listRun = 0;
        }
        if (frame.list)
            ++frame.listRun;
        if (element.tag == GUMBO_TAG_OL)
            for (const char* name : {"type", "start"})
                CopyAttribute(element.attributes, element.node, name);
        element.TagPair(gumbo_normalized_tagname(element.tag), element.attributes);
    }
}

void ViewMarkupWriter::NoteListItems(Element& element)
{
    // Items without bullets, or on one line, as a menu bar's, are shown
    // so; the view's lists always have bullets.
    Frame& frame = element.frame;
    bool allInline = element.tag != GUMBO_TAG_DL;
    bool anyItem = false;
    const GumboNode& node = element.node;
    for (unsigned i = 0; i < node.v.element.children.length; ++i)
    {
        const GumboNode& child = *Child(node, i);
        if (!IsHtml(child, GUMBO_TAG_LI))
            continue;
        anyItem = true;
        const ElementStyle* itemStyle = m_styles.Of(child);
        // A menu bar's items floated right stand on its line too.
        allInline = allInline && itemStyle &&
                    (itemStyle->display == ElementStyle::Display::Inline ||
                     itemStyle->floating != ElementStyle::Float::None);
        if (itemStyle && itemStyle->listStyleNone)
            frame.plainItems = true;
    }
    frame.inlineItems = anyItem && allInline;
}

void ViewMarkupWriter::OpenListItem(Element& element)
{
    if (element.tag == GUMBO_TAG_LI)
    {
        if (element.inlineItem)
            element.close = " &nbsp; ";
        else if (!element.inList)
            element.TagPair("div");
        else
        {
            element.open = "<li>";
            element.close = "</li>";
            ++element.frame.depth;
        }
    }
    else if (element.frame.flat)
        element.TagPair("div");
    else if (element.tag == GUMBO_TAG_DT)
        element.TagPair("dt");
    else
    {
        element.TagPair("dd");
        element.TagPair(blockTagName);
    }
    element.MoveIdInside();
}

// Tables.

void ViewMarkupWriter::OpenTable(Element& element)
{
    WriteCaptionText(element.node);
    if (NestsTooDeep(element))
        return;
    for (const char* name :
         {"border", "cellpadding", "cellspacing", "width", "align", "bgcolor", "valign"})
        CopyAttribute(element.attributes, element.node, name);
    AddBackground(element);
    element.TagPair("table", element.attributes);
    Frame& frame = element.frame;
    frame.table = static_cast<int>(m_frames.size());
    frame.listRun = 0;
    frame.row = -1;
}

bool ViewMarkupWriter::OpenRow(Element& element)
{
    Frame& frame = element.frame;
    if (frame.flat || frame.table < 0)
    {
        element.TagPair("div");
        return true;
    }
    if (m_frames[frame.table].cells >= m_limits.cells)
    {
        Reached("a table of the page has more than " + std::to_string(m_limits.cells) +
                " cells; the rest of its rows are left out");
        WriteAnchorsOf(element.node);
        return false;
    }
    for (const char* name : {"align", "valign", "bgcolor"})
        CopyAttribute(element.attributes, element.node, name);
    element.TagPair("tr", element.attributes);
    frame.row = static_cast<int>(m_frames.size());
    frame.rowAnchor = element.id ? element.id : "";
    element.id = nullptr;
    return true;
}

bool ViewMarkupWriter::OpenCell(Element& element)
{
    const Frame& frame = element.frame;
    if (frame.flat || frame.row < 0 || frame.table < 0)
    {
        element.close = " ";
        return true;
    }
    if (m_frames[frame.row].columns >= m_limits.columns ||
        m_frames[frame.table].cells >= m_limits.cells)
    {
        Reached("a table row of the page has more than " + std::to_string(m_limits.columns) +
                " cells; the rest of them are left out");
        WriteAnchorsOf(element.node);
        return false;
    }
    for (const char* name : {"align", "valign", "bgcolor", "width", "nowrap"})
        CopyAttribute(element.attributes, element.node, name);
    const int colspan = AddSpans(element);
    AddBackground(element);
    if (!HtmlTree::Attribute(element.node, "align"))
        Align(element);
    m_frames[frame.row].columns += colspan;
    ++m_frames[frame.table].cells;
    element.TagPair(element.tag == GUMBO_TAG_TH ? "th" : "td", element.attributes);
    // The row's id is written in its first cell, which the view can hold
    // an anchor in.
    std::string& rowAnchor = m_frames[frame.row].rowAnchor;
    if (!rowAnchor.empty())
        element.anchorsInside.push_back(rowAnchor);
    rowAnchor.clear();
    element.MoveIdInside();
    return true;
}

int ViewMarkupWriter::AddSpans(Element& element)
{
    int colspan = 1;
    for (const char* name : {"colspan", "rowspan"})
    {
        const char* value = HtmlTree::Attribute(element.node, name);
        if (!value)
            continue;
        int span = std::atoi(value);
        if (span > m_limits.span)
        {
            Reached("a cell of the page spans more than " + std::to_string(m_limits.span) +
                    " rows or columns; it spans " + std::to_string(m_limits.span));
            span = m_limits.span;
        }
        if (span < 1)
            continue;
        if (std::strcmp(name, "colspan") == 0)
            colspan = span;
        AddAttribute(element.attributes, name, std::to_string(span));
    }
    return colspan;
}

void ViewMarkupWriter::AddBackground(Element& element)
{
    if (element.style && element.style->background != ElementStyle::transparent &&
        !HtmlTree::Attribute(element.node, "bgcolor"))
        AddAttribute(element.attributes, "bgcolor", Hex(element.style->background));
}

// Block boxes.

void ViewMarkupWriter::Align(Element& element)
{
    if (const char* value = HtmlTree::Attribute(element.node, "align"))
        AddAttribute(element.attributes, "align", LowerCase(value));
    else if (element.style && element.parentStyle)
    {
        const std::string& textAlign = element.style->textAlign;
        if (textAlign != element.parentStyle->textAlign &&
            (textAlign == "center" || textAlign == "right" || textAlign == "left" ||
             textAlign == "justify"))
            AddAttribute(element.attributes, "align", textAlign);
    }
}

void ViewMarkupWriter::WriteBlockBox(Element& element)
{
    if (!element.blockBox || !element.tags)
        return;
    const bool keepsName = TagTraits::Has(element.tag, TagTrait::KeepsName);
    if (element.style && element.block)
    {
        const std::string box = BoxAttributes(element);
        if (!box.empty())
        {
            element.blockOpen = BlockTagOpening(box);
            element.blockClose = BlockTagEnd();
            ++element.frame.depth;
        }
        // The element's own tag where the view knows it, a DIV for any
        // other block, and the BLOCK around it for what the tag can't say.
        if (!element.open.empty())
            return;
    }
    else if (!keepsName)
        return;
    const std::string name = keepsName ? TagTraits::ViewName(element.tag) : "div";
    element.open = "<" + name + element.attributes + ">";
    element.close = "</" + name + ">";
    ++element.frame.depth;
}

std::string ViewMarkupWriter::BoxAttributes(Element& element)
{
    const ElementStyle& style = *element.style;
    Frame& frame = element.frame;
    int left = style.marginLeft + style.paddingLeft;
    if (frame.reservedLeft > 0 && left >= frame.reservedLeft * SidebarGuess::reservedMargin::num /
                                              SidebarGuess::reservedMargin::den)
    {
        left -= frame.reservedLeft;
        frame.reservedLeft = 0;
    }
    const int right = style.marginRight + style.paddingRight;
    // A browser lets the margins of blocks that meet collapse into the
    // larger one; the view's indentations add up. Each block's margin
    // is given once, below it, as the larger of its two: between blocks
    // of one kind that is the browser's gap.
    const int top = style.paddingTop;
    const int bottom = std::max(style.marginTop, style.marginBottom) + style.paddingBottom;
    std::string box;
    auto side = [&](const char* name, int pixels, int most) {
        pixels = std::clamp(pixels, 0, most);
        if (pixels > 0)
            box += std::string(" ") + name + "=\"" + std::to_string(pixels) + "\"";
    };
    if (!TagTraits::Has(element.tag, TagTrait::OwnIndent))
    {
        side("left", left, maxIndent);
        side("right", right, maxIndent);
    }
    if (!element.ownSpacing)
    {
        side("top", top, maxSpacing);
        side("bottom", bottom, maxSpacing);
    }
    if (style.background != ElementStyle::transparent)
        box += " bgcolor=\"" + Hex(style.background) + "\"";
    return box;
}

void ViewMarkupWriter::WriteText(const GumboNode& node)
{
    if (m_cut || (node.type != GUMBO_NODE_TEXT && node.type != GUMBO_NODE_WHITESPACE &&
                  node.type != GUMBO_NODE_CDATA))
        return;
    const char* text = node.v.text.text;
    if (Top().preformatted)
    {
        AppendEscaped(m_out, text, false);
        m_run.AfterPreformattedText(text);
        return;
    }
    // The view makes every run of spaces one space itself; so does this,
    // which spares it the work.
    std::string collapsed;
    for (const char* c = text; *c; ++c)
        if (!IsHtmlSpace(*c))
            collapsed += *c;
        else if (collapsed.empty() || collapsed.back() != ' ')
            collapsed += ' ';
    m_out += m_run.BeforeText(collapsed);
    AppendEscaped(m_out, collapsed.c_str(), false);
}

void ViewMarkupWriter::WriteInlinePicture(const GumboNode& svg)
{
    if (svg.v.element.tag != GUMBO_TAG_SVG)
        return;
    if (m_result.inlinePictures >= m_limits.inlinePictures)
    {
        Reached("the page draws more than " + std::to_string(m_limits.inlinePictures) +
                " inline SVG pictures; the rest are left out");
        return;
    }
    std::string document = SvgMarkup(svg, m_limits.inlinePictureBytes);
    if (document.empty())
    {
        Reached("an inline SVG picture of the page is longer than " +
                std::to_string(m_limits.inlinePictureBytes / 1024) + " KiB; it is left out");
        return;
    }
    std::string location = m_pictureLocations + std::to_string(m_result.inlinePictures++);
    std::string tag = "<img";
    AddAttribute(tag, "src", location);
    m_result.inlinePictureDocuments.push_back(
        {std::move(location), std::move(document), SvgLabels(svg, maxLabels)});
    m_out += tag + ">";
    m_run.Add(1);
}

void ViewMarkupWriter::WriteAnchorsOf(const GumboNode& node)
{
    std::vector<const GumboNode*> pending{&node};
    while (!pending.empty())
    {
        const GumboNode* next = pending.back();
        pending.pop_back();
        if (next->type != GUMBO_NODE_ELEMENT)
            continue;
        if (const char* id = HtmlTree::Attribute(*next, "id"))
            WriteAnchor(id);
        if (IsHtml(*next, GUMBO_TAG_A))
            if (const char* name = HtmlTree::Attribute(*next, "name"))
                WriteAnchor(name);
        for (unsigned i = next->v.element.children.length; i-- > 0;)
            pending.push_back(Child(*next, i));
    }
}

void ViewMarkupWriter::WriteAnchor(const std::string& name)
{
    if (name.empty() || name.size() > m_limits.attributeLength)
        return;
    if (!m_run.Admit(1, !m_frames.empty() && Top().preformatted, m_out))
    {
        ReachedUnbrokenRun();
        return;
    }
    m_result.anchors.insert(name);
    m_out += "<a name=\"";
    AppendEscaped(m_out, ViewAnchorName(name).c_str(), true);
    m_out += "\"></a>";
}

void ViewMarkupWriter::WriteCaptionText(const GumboNode& table)
{
    for (unsigned i = 0; i < table.v.element.children.length; ++i)
    {
        const GumboNode& child = *Child(table, i);
        if (!IsHtml(child, GUMBO_TAG_CAPTION))
            continue;
        std::string text;
        std::vector<const GumboNode*> pending{&child};
        while (!pending.empty())
        {
            const GumboNode* next = pending.back();
            pending.pop_back();
            if (next->type == GUMBO_NODE_TEXT || next->type == GUMBO_NODE_WHITESPACE)
                text += next->v.text.text;
            else if (next->type == GUMBO_NODE_ELEMENT)
                for (unsigned k = next->v.element.children.length; k-- > 0;)
                    pending.push_back(Child(*next, k));
        }
        m_out += "<div align=\"center\">";
        AppendEscaped(m_out, text.c_str(), false);
        m_out += "</div>";
    }
}

void ViewMarkupWriter::AddAttribute(std::string& tag, const char* name,
                                    const std::string& value) const
{
    if (value.size() > m_limits.attributeLength)
        return;
    tag += ' ';
    tag += name;
    tag += "=\"";
    AppendEscaped(tag, value.c_str(), true);
    tag += '"';
}

void ViewMarkupWriter::CopyAttribute(std::string& tag, const GumboNode& node,
                                     const char* name) const
{
    if (const char* value = HtmlTree::Attribute(node, name))
        AddAttribute(tag, name, value);
}

void ViewMarkupWriter::ReachedUnbrokenRun()
{
    Reached("a line of the page runs more than " + std::to_string(UnbrokenRun::maxCells) +
            " tags with no place to break it; further tags on it are left out");
}

void ViewMarkupWriter::Reached(const std::string& limit)
{
    if (std::find(m_result.limitsReached.begin(), m_result.limitsReached.end(), limit) ==
        m_result.limitsReached.end())
        m_result.limitsReached.push_back(limit);
}
