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
    // A narrow block floated beside the rest, or a narrow item of a flexible
    // row, the sidebar of most documentation themes, becomes a column
    // beside the rest. It stands on the left when it floats left or is
    // pulled there by a negative margin, on the right when it floats right,
    // else where the page puts it.
    const GumboNode* floated = nullptr;
    ElementStyle::Float side = ElementStyle::Float::None;
    int width = 0;
    const ElementStyle* own = m_styles.Of(node);
    if (frame.nesting < m_limits.nesting && !frame.flat)
    {
        bool first = true;
        for (unsigned i = 0; i < children.length && !floated; ++i)
        {
            const GumboNode& child = *Child(node, i);
            const ElementStyle* style =
                child.type == GUMBO_NODE_ELEMENT ? m_styles.Of(child) : nullptr;
            if (!style || style->display == ElementStyle::Display::None || style->hidden)
                continue;
            const bool flexItem = own && own->flexRow;
            if ((style->floating == ElementStyle::Float::None && !flexItem) || style->width <= 0 ||
                style->width > m_viewWidth / 2)
            {
                first = false;
                continue;
            }
            floated = &child;
            side = style->floating != ElementStyle::Float::None ? style->floating
                   : style->marginLeft < 0 || first             ? ElementStyle::Float::Left
                                                                : ElementStyle::Float::Right;
            width = style->width;
        }
    }
    // The view widens a table's column to its longest preformatted line,
    // and the rest of the column with it, where a browser scrolls the line
    // alone: with such a line the column's content would run past the
    // window, so the page keeps its own order.
    if (floated)
    {
        const int room = m_viewWidth - width - 80;
        for (unsigned i = 0; i < children.length && floated; ++i)
            if (Child(node, i) != floated &&
                static_cast<int>(LongestPreformattedLine(*Child(node, i)) * 8) > room)
                floated = nullptr;
    }
    if (!floated)
    {
        for (unsigned i = 0; i < children.length; ++i)
            items.push_back({Child(node, i), {}});
        return items;
    }
    const std::string column = "<td valign=\"top\" width=\"" + std::to_string(width) + "\">";
    items.push_back(
        {nullptr,
         "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" "
         "border=\"0\"><tr>" +
             (side == ElementStyle::Float::Left ? column : std::string("<td valign=\"top\">"))});
    if (side == ElementStyle::Float::Left)
    {
        items.push_back({floated, {}});
        items.push_back({nullptr, "</td><td valign=\"top\">"});
    }
    items.push_back({nullptr, BlockTagOpening()});
    for (unsigned i = 0; i < children.length; ++i)
        if (Child(node, i) != floated)
            items.push_back({Child(node, i), {}});
    items.push_back({nullptr, BlockTagEnd()});
    if (side == ElementStyle::Float::Right)
    {
        items.push_back({nullptr, "</td>" + column});
        items.push_back({floated, {}});
    }
    items.push_back({nullptr, "</td></tr></table>"});
    // The content of a page with a sidebar often keeps room for it with a
    // margin, which the column makes needless.
    frame.reservedLeft = side == ElementStyle::Float::Left ? width : 0;
    frame.nesting += 1;
    return items;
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
    const GumboElement& element = node.v.element;
    const Frame& parent = Top();

    if (element.tag_namespace == GUMBO_NAMESPACE_SVG)
    {
        WriteAnchorsOf(node);
        WriteInlinePicture(node);
        return;
    }
    const bool html = element.tag_namespace == GUMBO_NAMESPACE_HTML;
    const GumboTag tag = html ? element.tag : GUMBO_TAG_UNKNOWN;
    const ElementStyle* style = m_styles.Of(node);
    if ((html && TagTraits::Has(tag, TagTrait::NeverShown)) ||
        (style && (style->display == ElementStyle::Display::None || style->hidden)))
    {
        WriteAnchorsOf(node);
        return;
    }

    Frame frame;
    frame.depth = parent.depth;
    frame.nesting = parent.nesting;
    frame.preformatted = parent.preformatted;
    frame.flat = parent.flat;
    frame.table = parent.table;
    frame.row = parent.row;
    frame.listRun = parent.listRun;
    frame.reservedLeft = parent.reservedLeft;
    frame.inlineFlow = parent.inlineFlow || parent.inlineItems;
    std::string open, close, anchorInside;
    const char* id = html ? HtmlTree::Attribute(node, "id") : nullptr;
    const unsigned line = element.start_pos.line;
    const bool tags = parent.depth < m_limits.depth;
    if (!tags)
        Reached("the page nests its elements more than " + std::to_string(m_limits.depth) +
                " deep; deeper ones are shown flat");

    const bool block = style && IsBlock(*style) && !frame.inlineFlow;
    const ElementStyle* parentStyle =
        style && node.parent && node.parent->type == GUMBO_NODE_ELEMENT ? m_styles.Of(*node.parent)
                                                                        : nullptr;

    // Opens a tag of the view's markup, closed when the element is left.
    auto tagPair = [&](const std::string& name, const std::string& attributes = {}) {
        open += "<" + name + attributes + ">";
        close = "</" + name + ">" + close;
        ++frame.depth;
    };
    std::string attributes;
    auto align = [&](const GumboNode& from) {
        if (const char* value = HtmlTree::Attribute(from, "align"))
            AddAttribute(attributes, "align", LowerCase(value));
        else if (style && parentStyle)
        {
            const std::string& textAlign = style->textAlign;
            if (textAlign != parentStyle->textAlign &&
                (textAlign == "center" || textAlign == "right" || textAlign == "left" ||
                 textAlign == "justify"))
                AddAttribute(attributes, "align", textAlign);
        }
    };

    // A list or table one level further in: shown flat, as a DIV, when that
    // is past the bound or inside one shown flat already.
    auto nestsTooDeep = [&]() {
        if (++frame.nesting <= m_limits.nesting && !frame.flat)
            return false;
        if (!frame.flat)
            Reached("the page nests its lists and tables more than " +
                    std::to_string(m_limits.nesting) + " deep; deeper ones are shown flat");
        frame.flat = true;
        tagPair("div");
        return true;
    };
    bool blockBox = false; // whether the element's spacing goes on a BLOCK
    bool picture = false;  // a picture of some size, beside which a line can break
    const char* anchorName = nullptr;
    const std::size_t linksBefore = m_result.links.size();
    bool ownSpacing = false;
    const Frame* table = frame.table >= 0 ? &m_frames[frame.table] : nullptr;
    switch (tags ? tag : GUMBO_TAG_UNKNOWN)
    {
    case GUMBO_TAG_A:
    {
        if (const char* href = HtmlTree::Attribute(node, "href"))
        {
            const std::string target = ViewTarget(href);
            AddAttribute(attributes, "href", target);
            m_result.links.push_back({href, target, line});
        }
        if (const char* name = HtmlTree::Attribute(node, "name"))
        {
            AddAttribute(attributes, "name", ViewAnchorName(name));
            anchorName = name;
        }
        if (block)
            tagPair("div");
        tagPair("a", attributes);
        break;
    }
    case GUMBO_TAG_IMG:
    {
        if (const char* src = HtmlTree::Attribute(node, "src"))
        {
            AddAttribute(attributes, "src", ViewTarget(src));
            m_result.pictures.push_back({src, ViewTarget(src), line});
        }
        for (const char* name : {"width", "height", "alt", "usemap", "align", "border"})
            CopyAttribute(attributes, node, name);
        open = "<img" + attributes + ">";
        picture = true;
        for (const char* name : {"width", "height"})
            if (const char* size = HtmlTree::Attribute(node, name))
                picture = picture && std::atoi(size) > 0;
        break;
    }
    case GUMBO_TAG_BR:
        open = "<br>";
        break;
    case GUMBO_TAG_HR:
        for (const char* name : {"width", "size", "align", "noshade"})
            CopyAttribute(attributes, node, name);
        open = "<hr" + attributes + ">";
        break;
    case GUMBO_TAG_WBR:
        break;
    case GUMBO_TAG_FONT:
    {
        for (const char* name : {"color", "size"})
            CopyAttribute(attributes, node, name);
        // The toolkit looks every new face up in the system's fonts, which
        // takes milliseconds and keeps memory each: past a few dozen faces a
        // page gets none of its own.
        if (const char* face = HtmlTree::Attribute(node, "face"))
        {
            if (m_faces.count(face) || m_faces.size() < m_limits.faces)
            {
                m_faces.insert(face);
                AddAttribute(attributes, "face", face);
            }
            else
                Reached("the page names more than " + std::to_string(m_limits.faces) +
                        " fonts; the rest are shown in the view's");
        }
        tagPair("font", attributes);
        break;
    }
    case GUMBO_TAG_P:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_CENTER:
        blockBox = TagTraits::Has(tag, TagTrait::BlockBox);
        ownSpacing = TagTraits::Has(tag, TagTrait::OwnSpacing);
        align(node);
        break;
    case GUMBO_TAG_PRE:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_ADDRESS:
        blockBox = TagTraits::Has(tag, TagTrait::BlockBox);
        ownSpacing = TagTraits::Has(tag, TagTrait::OwnSpacing);
        frame.preformatted = frame.preformatted || tag == GUMBO_TAG_PRE;
        tagPair(TagTraits::ViewName(tag));
        // The view parses a PRE's content again on its own, and finds the
        // last of its outermost tags by walking them all: inside a FONT of
        // no attributes, which draws nothing, there is only one (a listing
        // of 50,000 tags took 3 s).
        if (tag == GUMBO_TAG_PRE)
            tagPair("font");
        break;
    case GUMBO_TAG_UL:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_DL:
    {
        if (nestsTooDeep())
            break;
        // Items without bullets, or on one line, as a menu bar's, are shown
        // so; the view's lists always have bullets.
        bool allInline = tag != GUMBO_TAG_DL;
        bool anyItem = false;
        for (unsigned i = 0; i < element.children.length; ++i)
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
        blockBox = TagTraits::Has(tag, TagTrait::BlockBox);
        ownSpacing = TagTraits::Has(tag, TagTrait::OwnSpacing);
        if (frame.inlineItems)
            tagPair("div");
        else if (frame.plainItems)
        {
            int left = style ? style->marginLeft + style->paddingLeft : 0;
            left = std::clamp(left, 0, maxIndent);
            tagPair(blockTagName, left > 0 ? " left=\"" + std::to_string(left) + "\"" : "");
        }
        else
        {
            frame.list = tag != GUMBO_TAG_DL;
            if (frame.list && frame.listRun == maxListRun)
            {
                tagPair("table",
                        " width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\"");
                tagPair("tr");
                tagPair("td");
                frame.listRun = 0;
            }
            if (frame.list)
                ++frame.listRun;
            if (tag == GUMBO_TAG_OL)
                for (const char* name : {"type", "start"})
                    CopyAttribute(attributes, node, name);
            tagPair(gumbo_normalized_tagname(tag), attributes);
        }
        break;
    }
    case GUMBO_TAG_LI:
    {
        if (parent.inlineItems)
            close = " &nbsp; ";
        else if (!parent.list)
            tagPair("div");
        else
        {
            open = "<li>";
            close = "</li>";
            ++frame.depth;
        }
        anchorInside = id ? id : "";
        id = nullptr;
        break;
    }
    case GUMBO_TAG_DT:
    case GUMBO_TAG_DD:
        if (frame.flat)
            tagPair("div");
        else if (tag == GUMBO_TAG_DT)
            tagPair("dt");
        else
        {
            tagPair("dd");
            tagPair(blockTagName);
        }
        anchorInside = id ? id : "";
        id = nullptr;
        break;
    case GUMBO_TAG_TABLE:
    {
        WriteCaptionText(node);
        if (nestsTooDeep())
            break;
        for (const char* name :
             {"border", "cellpadding", "cellspacing", "width", "align", "bgcolor", "valign"})
            CopyAttribute(attributes, node, name);
        if (style && style->background != ElementStyle::transparent &&
            !HtmlTree::Attribute(node, "bgcolor"))
            AddAttribute(attributes, "bgcolor", Hex(style->background));
        tagPair("table", attributes);
        frame.table = static_cast<int>(m_frames.size());
        frame.listRun = 0;
        frame.row = -1;
        break;
    }
    case GUMBO_TAG_TR:
    {
        if (frame.flat || !table)
        {
            tagPair("div");
            break;
        }
        if (table->cells >= m_limits.cells)
        {
            Reached("a table of the page has more than " + std::to_string(m_limits.cells) +
                    " cells; the rest of its rows are left out");
            WriteAnchorsOf(node);
            return;
        }
        for (const char* name : {"align", "valign", "bgcolor"})
            CopyAttribute(attributes, node, name);
        tagPair("tr", attributes);
        frame.row = static_cast<int>(m_frames.size());
        frame.rowAnchor = id ? id : "";
        id = nullptr;
        break;
    }
    case GUMBO_TAG_TD:
    case GUMBO_TAG_TH:
    {
        Frame* row = frame.row >= 0 ? &m_frames[frame.row] : nullptr;
        if (frame.flat || !row || !table)
        {
            close = " ";
            break;
        }
        Frame& owner = m_frames[frame.table];
        if (row->columns >= m_limits.columns || owner.cells >= m_limits.cells)
        {
            Reached("a table row of the page has more than " + std::to_string(m_limits.columns) +
                    " cells; the rest of them are left out");
            WriteAnchorsOf(node);
            return;
        }
        for (const char* name : {"align", "valign", "bgcolor", "width", "nowrap"})
            CopyAttribute(attributes, node, name);
        int colspan = 1;
        for (const char* name : {"colspan", "rowspan"})
        {
            const char* value = HtmlTree::Attribute(node, name);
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
            AddAttribute(attributes, name, std::to_string(span));
        }
        if (style && style->background != ElementStyle::transparent &&
            !HtmlTree::Attribute(node, "bgcolor"))
            AddAttribute(attributes, "bgcolor", Hex(style->background));
        if (!HtmlTree::Attribute(node, "align"))
            align(node);
        row->columns += colspan;
        ++owner.cells;
        tagPair(tag == GUMBO_TAG_TH ? "th" : "td", attributes);
        anchorInside = row->rowAnchor;
        row->rowAnchor.clear();
        if (id)
        {
            anchorInside += anchorInside.empty() ? "" : "\n";
            anchorInside += id;
            id = nullptr;
        }
        break;
    }
    case GUMBO_TAG_CAPTION:
        WriteAnchorsOf(node);
        return;
    case GUMBO_TAG_TBODY:
    case GUMBO_TAG_THEAD:
    case GUMBO_TAG_TFOOT:
        // The view's tables hold their rows directly.
        break;
    case GUMBO_TAG_MAP:
        CopyAttribute(attributes, node, "name");
        tagPair("map", attributes);
        break;
    case GUMBO_TAG_AREA:
        for (const char* name : {"shape", "coords"})
            CopyAttribute(attributes, node, name);
        if (const char* href = HtmlTree::Attribute(node, "href"))
        {
            AddAttribute(attributes, "href", ViewTarget(href));
            m_result.links.push_back({href, ViewTarget(href), line});
        }
        open = "<area" + attributes + ">";
        break;
    case GUMBO_TAG_Q:
        open = "\"";
        close = "\"";
        break;
    default:
        if (const char* name = tags ? TagTraits::ViewName(tag) : nullptr)
            tagPair(name);
        else if (tags && block)
            blockBox = true;
        break;
    }

    // The styles that the view can draw, where they differ from the parent's.
    std::string inlineOpen, inlineClose;
    if (style && parentStyle && tags)
    {
        auto wrap = [&](const std::string& name, const std::string& tagAttributes = {}) {
            inlineOpen += "<" + name + tagAttributes + ">";
            inlineClose = "</" + name + ">" + inlineClose;
            ++frame.depth;
        };
        if (style->bold && !parentStyle->bold && !TagTraits::Has(tag, TagTrait::Bold))
            wrap("b");
        if (style->italic && !parentStyle->italic && !TagTraits::Has(tag, TagTrait::Italic))
            wrap("i");
        if (style->monospace && !parentStyle->monospace &&
            !TagTraits::Has(tag, TagTrait::Monospace))
            wrap("tt");
        if (tag != GUMBO_TAG_A && style->underline && !parentStyle->underline &&
            !TagTraits::Has(tag, TagTrait::Underline))
            wrap("u");
        if (style->lineThrough && !parentStyle->lineThrough &&
            !TagTraits::Has(tag, TagTrait::LineThrough))
            wrap("strike");
        std::string fontAttributes;
        // The view gives links a colour of its own, which only a colour set
        // for the link itself overrides, as in a browser.
        if (style->colour != parentStyle->colour || (tag == GUMBO_TAG_A && style->ownColour))
            AddAttribute(fontAttributes, "color", Hex(style->colour));
        const int size = style->fontSize;
        const int parentSize = parentStyle->fontSize;
        if (!TagTraits::Has(tag, TagTrait::SetsOwnSize) && parentSize > 0 && size > 0)
        {
            const double ratio = static_cast<double>(size) / parentSize;
            const char* step = ratio >= 1.4    ? "+2"
                               : ratio >= 1.12 ? "+1"
                               : ratio <= 0.7  ? "-2"
                               : ratio <= 0.9  ? "-1"
                                               : nullptr;
            if (step)
                AddAttribute(fontAttributes, "size", step);
        }
        if (!fontAttributes.empty())
            wrap("font", fontAttributes);
    }

    // Spacing, indentation, shading and alignment of a block.
    std::string blockOpen, blockClose;
    if (blockBox && style && tags && block)
    {
        std::string box;
        int left = style->marginLeft + style->paddingLeft;
        if (frame.reservedLeft > 0 && left >= frame.reservedLeft * 4 / 5)
        {
            left -= frame.reservedLeft;
            frame.reservedLeft = 0;
        }
        const int right = style->marginRight + style->paddingRight;
        // A browser lets the margins of blocks that meet collapse into the
        // larger one; the view's indentations add up. Each block's margin
        // is given once, below it, as the larger of its two: between blocks
        // of one kind that is the browser's gap.
        const int top = style->paddingTop;
        const int bottom = std::max(style->marginTop, style->marginBottom) + style->paddingBottom;
        auto side = [&](const char* name, int pixels, int most) {
            pixels = std::clamp(pixels, 0, most);
            if (pixels > 0)
                box += std::string(" ") + name + "=\"" + std::to_string(pixels) + "\"";
        };
        if (!TagTraits::Has(tag, TagTrait::OwnIndent))
        {
            side("left", left, maxIndent);
            side("right", right, maxIndent);
        }
        if (!ownSpacing)
        {
            side("top", top, maxSpacing);
            side("bottom", bottom, maxSpacing);
        }
        if (style->background != ElementStyle::transparent)
            box += " bgcolor=\"" + Hex(style->background) + "\"";
        // The element's own tag where the view knows it, a DIV for any
        // other block, and a BLOCK around it for what the tag can't say.
        const char* name = !open.empty()                              ? nullptr
                           : TagTraits::Has(tag, TagTrait::KeepsName) ? TagTraits::ViewName(tag)
                                                                      : "div";
        if (!box.empty())
        {
            blockOpen = BlockTagOpening(box);
            blockClose = BlockTagEnd();
            ++frame.depth;
        }
        if (name)
        {
            open = "<" + std::string(name) + attributes + ">";
            close = "</" + std::string(name) + ">";
            ++frame.depth;
        }
    }
    else if (blockBox && tags && TagTraits::Has(tag, TagTrait::KeepsName))
    {
        open = "<" + std::string(TagTraits::ViewName(tag)) + attributes + ">";
        close = "</" + std::string(TagTraits::ViewName(tag)) + ">";
        ++frame.depth;
    }
    if (style && style->preformatted)
        frame.preformatted = true;

    // Blocks, line breaks and pictures let the view break a line; any
    // other tag is one more piece of its line's run without a place to
    // break, which past the bound is written without its tags.
    frame.breaksLine = picture || TagTraits::StartsViewBlock(blockOpen + open + inlineOpen);
    if (frame.breaksLine)
        m_run.Break();
    else if (!m_run.Admit(TagsIn(open + inlineOpen), parent.preformatted, m_out))
    {
        ReachedUnbrokenRun();
        open.clear();
        close.clear();
        inlineOpen.clear();
        inlineClose.clear();
        m_result.links.resize(linksBefore);
        anchorName = nullptr;
    }
    if (anchorName)
        m_result.anchors.insert(anchorName);
    if (id)
        WriteAnchor(id);
    m_out += blockOpen + open + inlineOpen;
    if (!anchorInside.empty())
    {
        std::size_t start = 0;
        for (std::size_t end; (end = anchorInside.find('\n', start)) != std::string::npos;
             start = end + 1)
            WriteAnchor(anchorInside.substr(start, end - start));
        WriteAnchor(anchorInside.substr(start));
    }
    frame.close = inlineClose + close + blockClose;
    frame.items = ItemsOf(node, frame);
    m_frames.push_back(std::move(frame));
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
