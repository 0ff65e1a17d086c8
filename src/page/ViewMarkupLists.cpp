// The page writer's lists: UL, OL and DL as the view's lists, with a table
// every few lists inside one another, or as plain blocks and lines.

#include "page/BlockTag.h"
#include "page/HtmlTree.h"
#include "page/ListMarkerText.h"
#include "page/MarkerTag.h"
#include "page/MarkupText.h"
#include "page/PageStyles.h"
#include "page/TagTraits.h"
#include "page/ViewMarkupParts.h"
#include "page/ViewMarkupWriter.h"

#include <cstdlib>

namespace
{
// The view lays a list's items out twice, at the narrowest width and at its
// own, and a list inside it does the same each time: lists inside one
// another cost twice as much a level (nine, around 1000 short words, took
// 2.4 s). A table lays its cells out once a width, so a list this many
// lists in starts a new run inside a table of its own, which looks the same.
constexpr int maxListRun = 3;

// A browser indents a list's items by its padding, which its own stylesheet
// sets to this.
constexpr int listIndentPx = 40;

// The numbers a list's items are given stay within these, as a browser
// keeps its counters within an int.
constexpr long largestOrdinal = 1000000000;

using Marker = ElementStyle::ListMarker;

long Ordinal(const char* value)
{
    return std::clamp(std::strtol(value, nullptr, 10), -largestOrdinal, largestOrdinal);
}

// The markers that OL's type attribute names; its letters are matched in
// their case, as a browser matches them.
Marker OrderedListType(const char* type)
{
    if (!type)
        return Marker::Decimal;
    const std::string value = type;
    return value == "a"   ? Marker::LowerAlpha
           : value == "A" ? Marker::UpperAlpha
           : value == "i" ? Marker::LowerRoman
           : value == "I" ? Marker::UpperRoman
                          : Marker::Decimal;
}

// The shape that a UL's type attribute, or else its nesting in levels
// lists, gives its items, as a browser's own stylesheet does: a disc, then
// a circle, then squares. shapesByNesting: whether the page styles itself;
// the view's own lists have discs at every level.
Marker UnorderedListType(const char* type, int levels, bool shapesByNesting)
{
    const std::string value = type ? LowerCase(type) : std::string();
    if (value == "circle")
        return Marker::Circle;
    if (value == "square")
        return Marker::Square;
    if (value == "disc" || !shapesByNesting)
        return Marker::Disc;
    return levels == 0 ? Marker::Disc : levels == 1 ? Marker::Circle : Marker::Square;
}
}

ElementStyle::ListMarker ViewMarkupWriter::MarkerOf(const GumboNode& item, const GumboNode& list,
                                                    int levels) const
{
    const ElementStyle* style = m_styles.Of(item);
    if (style && style->listMarker != Marker::Unset)
        return style->listMarker;
    const char* type = HtmlTree::Attribute(list, "type");
    return IsHtml(list, GUMBO_TAG_OL) ? OrderedListType(type)
                                      : UnorderedListType(type, levels, m_styles.Authored());
}

bool ViewMarkupWriter::DrawsOwnMarkers(const Element& element) const
{
    // The view's list mark stands on the item's first line lower than the
    // line's text, which pushes every item down by the font's descent
    // where a browser keeps its lines as they are: on a page that styles
    // itself, whose spacing is the browser's, items are marked as text.
    if (m_styles.Authored())
        return true;
    // The view's lists draw a disc, or numbers from 1 in decimal.
    const bool ordered = element.tag == GUMBO_TAG_OL;
    if (ordered && (HtmlTree::Attribute(element.node, "start") ||
                    HtmlTree::Attribute(element.node, "reversed")))
        return true;
    const Marker drawn = ordered ? Marker::Decimal : Marker::Disc;
    const GumboNode& node = element.node;
    for (unsigned i = 0; i < node.v.element.children.length; ++i)
    {
        const GumboNode& child = *Child(node, i);
        if (IsHtml(child, GUMBO_TAG_LI) &&
            ((ordered && HtmlTree::Attribute(child, "value")) ||
             MarkerOf(child, node, element.frame.listLevel) != drawn))
            return true;
    }
    return false;
}

void ViewMarkupWriter::OpenMarkedList(Element& element)
{
    Frame& frame = element.frame;
    int left = element.style ? element.style->marginLeft + element.style->paddingLeft : 0;
    left = std::clamp(left > 0 ? left : listIndentPx, 0, maxIndent);
    element.TagPair(blockTagName, " left=\"" + std::to_string(left) + "\"");
    frame.markedItems = true;
    frame.reversed = element.tag == GUMBO_TAG_OL && HtmlTree::Attribute(element.node, "reversed");
    long items = 0;
    for (unsigned i = 0; i < element.node.v.element.children.length; ++i)
        items += IsHtml(*Child(element.node, i), GUMBO_TAG_LI);
    const char* start = HtmlTree::Attribute(element.node, "start");
    frame.nextOrdinal = start ? Ordinal(start) : frame.reversed ? items : 1;
}

void ViewMarkupWriter::WriteMarker(Element& element)
{
    Frame& list = Top();
    if (const char* value = HtmlTree::Attribute(element.node, "value"))
        list.nextOrdinal = Ordinal(value);
    const long ordinal = list.nextOrdinal;
    list.nextOrdinal =
        std::clamp(ordinal + (list.reversed ? -1 : 1), -largestOrdinal, largestOrdinal);
    // The list's frame is below the item's.
    const Marker marker = MarkerOf(element.node, *element.node.parent, list.listLevel - 1);
    switch (marker)
    {
    case Marker::Unset:
    case Marker::None:
        return;
    case Marker::Disc:
        PlaceMarker(element, MarkerOfShape(MarkerShape::Disc));
        return;
    case Marker::Circle:
        PlaceMarker(element, MarkerOfShape(MarkerShape::Circle));
        return;
    case Marker::Square:
        PlaceMarker(element, MarkerOfShape(MarkerShape::Square));
        return;
    default:
        break;
    }
    std::string text;
    AppendEscaped(text, ListMarkerText(marker, ordinal).c_str(), true);
    PlaceMarker(element, MarkerOfText(text));
}

void ViewMarkupWriter::PlaceMarker(Element& element, const std::string& marker)
{
    // A browser draws the marker on the first line of the item's first
    // block, where the view would give a marker before it a line its own.
    const GumboNode& item = element.node;
    for (unsigned i = 0; i < item.v.element.children.length; ++i)
    {
        const GumboNode& child = *Child(item, i);
        if (child.type == GUMBO_NODE_WHITESPACE || child.type == GUMBO_NODE_COMMENT)
            continue;
        const ElementStyle* style = child.type == GUMBO_NODE_ELEMENT ? m_styles.Of(child) : nullptr;
        // Not inside a list's or a table's tag, where the view takes no text.
        if (style && IsBlock(*style) && !IsHtml(child, GUMBO_TAG_UL) &&
            !IsHtml(child, GUMBO_TAG_OL) && !IsHtml(child, GUMBO_TAG_DL) &&
            !IsHtml(child, GUMBO_TAG_TABLE))
        {
            element.frame.pendingMarker = marker;
            return;
        }
        break;
    }
    element.open += marker;
}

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
    const bool marks = element.tag != GUMBO_TAG_DL && DrawsOwnMarkers(element);
    if (element.tag == GUMBO_TAG_DL)
        ++frame.definitionLevel;
    else
        ++frame.listLevel;
    if (frame.inlineItems)
        element.TagPair("div");
    else if (frame.plainItems)
    {
        int left = element.style ? element.style->marginLeft + element.style->paddingLeft : 0;
        left = std::clamp(left, 0, maxIndent);
        element.TagPair(blockTagName, left > 0 ? " left=\"" + std::to_string(left) + "\"" : "");
    }
    else if (marks)
        OpenMarkedList(element);
    else if (element.tag == GUMBO_TAG_DL && frame.definitionLevel + frame.listLevel > 1 &&
             m_styles.Authored())
        // A browser gives a list inside another no space above or below it,
        // where the view's DL keeps a line's.
        element.TagPair(blockTagName);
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
        if (itemStyle && itemStyle->listMarker == ElementStyle::ListMarker::None)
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
        {
            // The view's plain DIV keeps a line of the height of its own
            // font where it starts, taller than a line of a page's small
            // type; one with an alignment keeps none, and items are as far
            // apart as their lines.
            const bool marked = Top().markedItems;
            std::string align = element.style ? element.style->textAlign : std::string();
            if (align.empty() || align == "start")
                align = "left";
            element.TagPair("div", marked && m_styles.SetsType() ? " align=\"" + align + "\"" : "");
            if (marked)
                WriteMarker(element);
        }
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
