// The page writer's tables: their rows and cells within bounds, spans
// clamped, captions written above them, and what the view's tables can draw
// of their styles: widths, padding, spacing, backgrounds, the cells' borders
// and their vertical alignment.

#include "page/HtmlTree.h"
#include "page/MarkupText.h"
#include "page/ViewMarkupParts.h"
#include "page/ViewMarkupWriter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>

namespace
{
const GumboNode* FirstChildOf(const GumboNode& node, std::initializer_list<GumboTag> tags)
{
    for (unsigned i = 0; i < node.v.element.children.length; ++i)
        for (GumboTag tag : tags)
            if (IsHtml(*Child(node, i), tag))
                return Child(node, i);
    return nullptr;
}

// The table's first cell, in its first row, directly or in a row group.
const GumboNode* FirstCellOf(const GumboNode& table)
{
    const GumboNode* row = FirstChildOf(table, {GUMBO_TAG_TR});
    if (!row)
        if (const GumboNode* group =
                FirstChildOf(table, {GUMBO_TAG_THEAD, GUMBO_TAG_TBODY, GUMBO_TAG_TFOOT}))
            row = FirstChildOf(*group, {GUMBO_TAG_TR});
    return row ? FirstChildOf(*row, {GUMBO_TAG_TD, GUMBO_TAG_TH}) : nullptr;
}
}

void ViewMarkupWriter::OpenTable(Element& element)
{
    WriteCaptionText(element.node);
    if (NestsTooDeep(element))
        return;
    for (const char* name :
         {"border", "cellpadding", "cellspacing", "width", "align", "bgcolor", "valign"})
        CopyAttribute(element.attributes, element.node, name);
    AddBackground(element);
    AddWidth(element);
    AddCellBoxes(element);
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
    AddBackground(element);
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
    CopyAttribute(element.attributes, element.node, "align");
    AddVerticalAlign(element);
    for (const char* name : {"bgcolor", "width", "nowrap"})
        CopyAttribute(element.attributes, element.node, name);
    const int colspan = AddSpans(element);
    AddBackground(element);
    AddWidth(element);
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

void ViewMarkupWriter::AddWidth(Element& element)
{
    if (!element.style || HtmlTree::Attribute(element.node, "width"))
        return;
    if (element.style->widthPercent >= 0)
        AddAttribute(element.attributes, "width",
                     std::to_string(element.style->widthPercent) + "%");
    else if (element.style->width > 0)
        AddAttribute(element.attributes, "width", std::to_string(element.style->width));
}

void ViewMarkupWriter::AddVerticalAlign(Element& element)
{
    // The stylesheet's alignment of the cell wins over its attribute, and
    // the attribute over what the cell inherits of its row's, as in a
    // browser.
    const bool inherited = element.parentStyle && element.style &&
                           element.parentStyle->verticalAlign == element.style->verticalAlign;
    const ElementStyle::VerticalAlign align =
        !element.style || (inherited && HtmlTree::Attribute(element.node, "valign"))
            ? ElementStyle::VerticalAlign::Middle
            : element.style->verticalAlign;
    switch (align)
    {
    case ElementStyle::VerticalAlign::Top:
        AddAttribute(element.attributes, "valign", "top");
        return;
    case ElementStyle::VerticalAlign::Bottom:
        AddAttribute(element.attributes, "valign", "bottom");
        return;
    case ElementStyle::VerticalAlign::Middle:
        CopyAttribute(element.attributes, element.node, "valign");
        return;
    }
}

void ViewMarkupWriter::AddCellBoxes(Element& element)
{
    // The view's table pads and borders all its cells alike: it takes them
    // from the first cell's style, as the pages that style cells do for
    // every cell of a table.
    const ElementStyle* table = element.style;
    const GumboNode* firstCell = FirstCellOf(element.node);
    const ElementStyle* cell = firstCell ? m_styles.Of(*firstCell) : nullptr;
    if (table && table->cellSpacing >= 0 && !HtmlTree::Attribute(element.node, "cellspacing"))
        AddAttribute(element.attributes, "cellspacing",
                     std::to_string(std::min(table->cellSpacing, maxSpacing)));
    if (!cell)
        return;
    // A page that styles itself gets a browser's padding of its cells, a
    // pixel unless it says otherwise, rather than the view's own three.
    const int sides[] = {cell->paddingTop, cell->paddingRight, cell->paddingBottom,
                         cell->paddingLeft};
    if (m_styles.Authored() && !HtmlTree::Attribute(element.node, "cellpadding"))
    {
        // The mean of the four sides keeps the table's height and width
        // near a browser's.
        int sum = 0;
        for (int side : sides)
            sum += std::clamp(side, 0, maxSpacing);
        AddAttribute(element.attributes, "cellpadding", std::to_string((sum + 2) / 4));
    }
    if (cell->cellBorder && !HtmlTree::Attribute(element.node, "border"))
        AddAttribute(element.attributes, "border", "1");
}

void ViewMarkupWriter::WriteCaptionText(const GumboNode& table)
{
    for (unsigned i = 0; i < table.v.element.children.length; ++i)
    {
        const GumboNode& child = *Child(table, i);
        if (!IsHtml(child, GUMBO_TAG_CAPTION))
            continue;
        // Its text but that of what the page hides, such as a link shown
        // only under the pointer.
        std::string text;
        HtmlTree::Walk(child, [&](const GumboNode& part, int) {
            if (part.type == GUMBO_NODE_TEXT || part.type == GUMBO_NODE_WHITESPACE)
                text += part.v.text.text;
            const ElementStyle* style =
                part.type == GUMBO_NODE_ELEMENT ? m_styles.Of(part) : nullptr;
            const bool shown =
                part.type == GUMBO_NODE_ELEMENT &&
                !(style && (style->display == ElementStyle::Display::None || style->hidden));
            return shown ? TreeVisit::Children : TreeVisit::SkipChildren;
        });
        m_out += "<div align=\"center\">";
        AppendEscaped(m_out, text.c_str(), false);
        m_out += "</div>";
    }
}
