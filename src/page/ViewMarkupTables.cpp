// The page writer's tables: their rows and cells within bounds, spans
// clamped, and captions written above them.

#include "page/HtmlTree.h"
#include "page/MarkupText.h"
#include "page/ViewMarkupParts.h"
#include "page/ViewMarkupWriter.h"

#include <cstdlib>
#include <cstring>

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

void ViewMarkupWriter::WriteCaptionText(const GumboNode& table)
{
    for (unsigned i = 0; i < table.v.element.children.length; ++i)
    {
        const GumboNode& child = *Child(table, i);
        if (!IsHtml(child, GUMBO_TAG_CAPTION))
            continue;
        m_out += "<div align=\"center\">";
        AppendEscaped(m_out, HtmlTree::TextOf(child).c_str(), false);
        m_out += "</div>";
    }
}
