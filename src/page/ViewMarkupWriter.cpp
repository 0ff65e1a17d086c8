// Writing a page in the view's dialect, in one pass over the parser's tree,
// without recursion: a deeply nested page costs heap, never stack. Each
// element is handed to the writer of its family (ViewMarkupLinks.cpp,
// ViewMarkupPictures.cpp, ViewMarkupText.cpp, ViewMarkupColours.cpp,
// ViewMarkupLists.cpp, ViewMarkupTables.cpp, ViewMarkupBlocks.cpp), which
// consult the table of tag traits.

#include "page/ViewMarkupWriter.h"

#include "page/BlockTag.h"
#include "page/HtmlTree.h"
#include "page/LinkTargets.h"
#include "page/MarkupText.h"
#include "page/PagePreparation.h"
#include "page/PageStyles.h"
#include "page/TagTraits.h"
#include "page/TypeTag.h"
#include "page/UnbrokenRun.h"
#include "page/ViewMarkupParts.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace
{
const char* const utf8Declaration =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">";

// Whether the element is a box of the page's sections: a division, or a
// section of its own.
bool IsSectionBox(const GumboNode& node)
{
    for (GumboTag tag : {GUMBO_TAG_DIV, GUMBO_TAG_ASIDE, GUMBO_TAG_NAV, GUMBO_TAG_SECTION})
        if (IsHtml(node, tag))
            return true;
    return false;
}

// Whether the element's children are only white space and comments.
bool HoldsOnlySpace(const GumboNode& element)
{
    for (unsigned i = 0; i < element.v.element.children.length; ++i)
    {
        const GumboNodeType type = Child(element, i)->type;
        if (type != GUMBO_NODE_WHITESPACE && type != GUMBO_NODE_COMMENT)
            return false;
    }
    return true;
}

// Whether the element is an empty block inside a line, which a browser
// draws nothing of (an empty item of an inline box, a placeholder in a
// menu's line): a text block of only white space, with no borders, measure,
// height or vertical padding, in an inline element or a list's items on one
// line, where the view's block would break the line.
bool IsEmptyBlockInLine(const GumboNode& node, const ElementStyle& style,
                        const ElementStyle* parent, bool inlineFlow)
{
    const bool inLine = inlineFlow || (parent && parent->display == ElementStyle::Display::Inline);
    return inLine && node.v.element.tag_namespace == GUMBO_NAMESPACE_HTML &&
           TagTraits::Has(node.v.element.tag, TagTrait::KeepsName) && HoldsOnlySpace(node) &&
           !style.DrawsBox() && style.height <= 0 && style.paddingTop <= 0 &&
           style.paddingBottom <= 0;
}

// The longest line of the PRE elements in node, and their longest run of
// characters without white space, across the elements inside them, in
// characters.
struct PreformattedExtent
{
    std::size_t line = 0;
    std::size_t word = 0;
};

PreformattedExtent PreformattedExtentOf(const GumboNode& node)
{
    PreformattedExtent longest;
    std::size_t line = 0, word = 0;
    int pres = 0; // the PRE elements around the node
    auto enter = [&](const GumboNode& next, int) {
        if (next.type == GUMBO_NODE_ELEMENT)
        {
            if (IsHtml(next, GUMBO_TAG_PRE) && pres++ == 0)
                line = word = 0;
            return TreeVisit::Children;
        }
        if ((next.type == GUMBO_NODE_TEXT || next.type == GUMBO_NODE_WHITESPACE) && pres > 0)
            for (const char* c = next.v.text.text; *c; ++c)
            {
                if (*c == '\n')
                    line = word = 0;
                else if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80)
                {
                    longest.line = std::max(longest.line, ++line);
                    word = IsHtmlSpace(*c) ? 0 : word + 1;
                    longest.word = std::max(longest.word, word);
                }
            }
        return TreeVisit::SkipChildren;
    };
    HtmlTree::Walk(node, enter,
                   [&pres](const GumboNode& next, int) { pres -= IsHtml(next, GUMBO_TAG_PRE); });
    return longest;
}
}

ViewMarkupWriter::ViewMarkupWriter(const HtmlTree& tree, const PageStyles& styles,
                                   const PageLimits& limits, const ViewContext& target,
                                   const std::string& entryName)
    : m_tree(tree), m_styles(styles), m_limits(limits), m_viewWidth(target.viewWidth),
      m_pictureLocations(target.pictureLocations), m_holdsEntry(target.holdsEntry),
      m_entryName(entryName), m_out(m_result.markup)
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
    const GumboNode* titleElement = nullptr;
    HtmlTree::Walk(m_tree.Root(), [&titleElement](const GumboNode& node, int) {
        if (node.type != GUMBO_NODE_ELEMENT)
            return TreeVisit::SkipChildren;
        if (!IsHtml(node, GUMBO_TAG_TITLE))
            return TreeVisit::Children;
        titleElement = &node;
        return TreeVisit::Stop;
    });
    if (!titleElement)
        return;
    std::string title;
    for (unsigned i = 0; i < titleElement->v.element.children.length; ++i)
        if (Child(*titleElement, i)->type == GUMBO_NODE_TEXT ||
            Child(*titleElement, i)->type == GUMBO_NODE_WHITESPACE)
            title += Child(*titleElement, i)->v.text.text;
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
    }
    Frame frame;
    if (body)
        WriteBodyColours(*body, open, frame);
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
    if (m_styles.Authored())
        m_margins.emplace(*body, m_styles);

    frame.close = "</body>";
    std::vector<Item> items = ItemsOf(*body, frame);
    std::string boxOpening;
    // The page's base font, where the page sets its type. A body of a
    // measure of its own, such as a centred column of text, is a box of the
    // view inside the view's borders. Without one, its borders are left out:
    // pages draw them in the page's colour as a margin, which the view's
    // borders already are.
    if (const ElementStyle* style = m_styles.Of(*body))
    {
        frame.whiteSpace = style->whiteSpace;
        const std::string type = TypeAttributes(*style, nullptr, GUMBO_TAG_BODY);
        if (!type.empty())
        {
            m_out += "<" + std::string(typeTagName) + type + ">";
            frame.close = "</" + std::string(typeTagName) + ">" + frame.close;
            ++frame.depth;
        }
        if (style->HasMeasure())
        {
            // The body's top padding keeps room for a bar fixed over it,
            // which the view draws above the body's box instead.
            ElementStyle box = *style;
            if (std::any_of(items.begin(), items.end(),
                            [this](const Item& item) { return FixedAtTop(item); }))
                box.paddingTop = 0;
            boxOpening = BlockTagOpening(DrawnBoxAttributes(box, true));
            frame.close = BlockTagEnd() + frame.close;
            ++frame.depth;
        }
    }
    frame.items = FixedAtTopFirst(std::move(items), boxOpening);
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

std::vector<ViewMarkupWriter::Item>
ViewMarkupWriter::FixedAtTopFirst(std::vector<Item> items, const std::string& boxOpening) const
{
    // A browser draws a bar fixed at the top of the window above the page's
    // first line, across the window: the view draws the body's such
    // children first, outside the body's box, and the rest in their order.
    std::vector<Item> ordered;
    ordered.reserve(items.size() + 1);
    auto fixedAtTop = [this](const Item& item) { return FixedAtTop(item); };
    std::copy_if(items.begin(), items.end(), std::back_inserter(ordered), fixedAtTop);
    if (!boxOpening.empty())
        ordered.push_back({nullptr, boxOpening});
    for (Item& item : items)
        if (!FixedAtTop(item))
            ordered.push_back(std::move(item));
    return ordered;
}

ElementStyle::Fixed ViewMarkupWriter::FixedPlace(const Item& item) const
{
    const ElementStyle* style =
        m_styles.FixesBoxes() && item.node && item.node->type == GUMBO_NODE_ELEMENT
            ? m_styles.Of(*item.node)
            : nullptr;
    return style && style->display != ElementStyle::Display::None ? style->fixed
                                                                  : ElementStyle::Fixed::None;
}

bool ViewMarkupWriter::FixedAtTop(const Item& item) const
{
    return FixedPlace(item) == ElementStyle::Fixed::AtTop;
}

void ViewMarkupWriter::Leave()
{
    if (!Top().after.empty())
        WriteInlineText(Top().after, Top().textTransform);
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
        // A browser draws a box fixed at a corner or the bottom of the
        // window over the page; the view has no layer over its page, so the
        // box follows its siblings rather than pushing them down.
        if (m_styles.FixesBoxes())
            std::stable_partition(items.begin(), items.end(), [this](const Item& item) {
                return FixedPlace(item) != ElementStyle::Fixed::Elsewhere;
            });
        return items;
    }
    const GumboNode* column = Child(node, static_cast<unsigned>(sidebar->child));
    const bool left = sidebar->side == ElementStyle::Float::Left;
    const auto besideFrom = static_cast<unsigned>(sidebar->besideFrom);
    // A browser keeps a sidebar's own width and runs a longer word past it,
    // where the view would widen the column, and narrow the content, to it.
    const ElementStyle* columnStyle =
        column->type == GUMBO_NODE_ELEMENT ? m_styles.Of(*column) : nullptr;
    if (columnStyle && columnStyle->width > 0)
        m_wordBreakingColumn = column;
    for (unsigned i = 0; i < besideFrom; ++i)
        items.push_back({Child(node, i), {}});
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
    for (unsigned i = besideFrom; i < children.length; ++i)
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
    frame.preformattedRoom = SidebarGuess::LineRoomBeside(sidebar->width, m_viewWidth);
    frame.nesting += 1;
    return items;
}

bool ViewMarkupWriter::HoldsFloat(const GumboNode& node) const
{
    for (unsigned i = 0; i < node.v.element.children.length; ++i)
    {
        const GumboNode& child = *Child(node, i);
        if (child.type != GUMBO_NODE_ELEMENT)
            continue;
        const ElementStyle* style = m_styles.Of(child);
        if (style && style->floating != ElementStyle::Float::None)
            return true;
    }
    return false;
}

std::optional<SidebarGuess::Sidebar> ViewMarkupWriter::SidebarOf(const GumboNode& node)
{
    const GumboVector& children = node.v.element.children;
    const ElementStyle* own = m_styles.Of(node);
    // A column beside the flow is a float, or an item of a row of boxes:
    // most blocks have neither, and are passed at once.
    if (!(own && own->flexRow) && !HoldsFloat(node))
        return std::nullopt;
    std::vector<SidebarGuess::Child> styles;
    styles.reserve(children.length);
    for (unsigned i = 0; i < children.length; ++i)
    {
        const GumboNode& child = *Child(node, i);
        const ElementStyle* style = child.type == GUMBO_NODE_ELEMENT ? m_styles.Of(child) : nullptr;
        // A browser fits a float without a width of its own to its content;
        // such a float is taken for a sidebar when it is a box of blocks,
        // not a floated item of a menu's list or a word of a line.
        const bool fitted = style && style->floating != ElementStyle::Float::None &&
                            style->width <= 0 && IsSectionBox(child);
        int fittedWidth = fitted ? SidebarGuess::FittedWidth(child, m_styles, m_measuredNodes) : 0;
        // One that fits no narrower than the width its parent sets fills
        // the parent's lines, with nothing beside it.
        if (own && own->width > 0 && fittedWidth >= own->width)
            fittedWidth = 0;
        styles.push_back({style, fittedWidth,
                          child.type == GUMBO_NODE_WHITESPACE || child.type == GUMBO_NODE_COMMENT ||
                              (child.type == GUMBO_NODE_ELEMENT && HoldsOnlySpace(child))});
    }
    std::optional<SidebarGuess::Sidebar> sidebar =
        SidebarGuess::Find(styles, own && own->flexRow, m_viewWidth);
    // The view widens a table's column to its longest preformatted line,
    // and the rest of the column with it, where a browser scrolls the line
    // alone: beside the column, a line too long is wrapped (WrapsForRoom),
    // and with a word too long the column's content would run past the
    // window, so the page keeps its own order.
    const std::size_t room =
        sidebar ? SidebarGuess::LineRoomBeside(sidebar->width, m_viewWidth) : 0;
    for (auto i = static_cast<unsigned>(sidebar ? sidebar->besideFrom : 0);
         i < children.length && sidebar; ++i)
        if (i != sidebar->child && PreformattedExtentOf(*Child(node, i)).word > room)
            sidebar.reset();
    return sidebar;
}

bool ViewMarkupWriter::WrapsForRoom(Element& element) const
{
    Frame& frame = element.frame;
    if (!frame.wrapsPreformatted && frame.preformattedRoom > 0)
        frame.wrapsPreformatted = PreformattedExtentOf(element.node).line > frame.preformattedRoom;
    return frame.wrapsPreformatted;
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
    const ElementStyle* parentStyle = node.parent && node.parent->type == GUMBO_NODE_ELEMENT
                                          ? m_styles.Of(*node.parent)
                                          : nullptr;
    if ((html && TagTraits::LeftOut(tag, m_styles.Authored())) ||
        (style && (style->display == ElementStyle::Display::None || style->hidden)) ||
        (style && m_styles.Authored() &&
         IsEmptyBlockInLine(node, *style, parentStyle, Top().inlineFlow || Top().inlineItems)))
    {
        WriteAnchorsOf(node);
        return;
    }
    Element element = Begin(node, tag, style);
    if (!OpenTag(element))
        return;
    WriteStyleFonts(element);
    WriteBlockBox(element);
    WriteStyleColours(element);
    if (style)
    {
        element.frame.whiteSpace = style->whiteSpace;
        element.frame.breaksWords = style->breaksWords && m_styles.Authored();
    }
    if (&node == m_wordBreakingColumn)
        element.frame.breaksAllWords = true;
    if (element.frame.wrapsPreformatted &&
        element.frame.whiteSpace == ElementStyle::WhiteSpace::Pre)
        element.frame.whiteSpace = ElementStyle::WhiteSpace::PreWrap;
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
    frame.whiteSpace = parent.whiteSpace;
    frame.breaksWords = parent.breaksWords;
    frame.breaksAllWords = parent.breaksAllWords;
    frame.flat = parent.flat;
    frame.table = parent.table;
    frame.row = parent.row;
    frame.listRun = parent.listRun;
    frame.reservedLeft = parent.reservedLeft;
    frame.preformattedRoom = parent.preformattedRoom;
    frame.wrapsPreformatted = parent.wrapsPreformatted;
    frame.painted = parent.painted;
    frame.text = parent.text;
    frame.wantedText = parent.wantedText;
    frame.styledColours = parent.styledColours;
    frame.listLevel = parent.listLevel;
    frame.definitionLevel = parent.definitionLevel;
    frame.textTransform = style ? style->textTransform : parent.textTransform;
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
        // Nor are its colours: its content is drawn in its parent's.
        frame.painted = Top().painted;
        frame.text = Top().text;
        frame.wantedText = Top().wantedText;
        m_result.links.resize(element.linksBefore);
        element.anchorName = nullptr;
    }
    if (element.anchorName)
        m_result.anchors.insert(element.anchorName);
    if (element.id)
        WriteAnchor(element.id);
    m_out += element.blockOpen + element.open + element.inlineOpen;
    if (!Top().pendingMarker.empty())
    {
        m_out += Top().pendingMarker;
        Top().pendingMarker.clear();
    }
    for (const std::string& anchor : element.anchorsInside)
        WriteAnchor(anchor);
    WriteLineStart(element);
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

void ViewMarkupWriter::WriteText(const GumboNode& node)
{
    if (m_cut || (node.type != GUMBO_NODE_TEXT && node.type != GUMBO_NODE_WHITESPACE &&
                  node.type != GUMBO_NODE_CDATA))
        return;
    const char* text = node.v.text.text;
    if (Top().preformatted)
    {
        const ElementStyle::TextTransform transform = Top().textTransform;
        AppendEscaped(m_out,
                      transform == ElementStyle::TextTransform::None ? text
                                                                     : Transformed(text, transform),
                      false);
        m_run.AfterPreformattedText(text);
        return;
    }
    if (Top().whiteSpace != ElementStyle::WhiteSpace::Normal)
    {
        WriteSpacedText(node);
        return;
    }
    // The view makes every run of spaces one space itself; so does this,
    // which spares it the work.
    WriteInlineText(text, Top().textTransform);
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
