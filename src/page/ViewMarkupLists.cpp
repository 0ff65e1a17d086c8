// The page writer's lists: UL, OL and DL as the view's lists, with a table
// every few lists inside one another, or as plain blocks and lines.

#include "page/BlockTag.h"
#include "page/PageStyles.h"
#include "page/TagTraits.h"
#include "page/ViewMarkupParts.h"
#include "page/ViewMarkupWriter.h"

namespace
{
// The view lays a list's items out twice, at the narrowest width and at its
// own, and a list inside it does the same each time: lists inside one
// another cost twice as much a level (nine, around 1000 short words, took
// 2.4 s). A table lays its cells out once a width, so a list this many
// lists in starts a new run inside a table of its own, which looks the same.
constexpr int maxListRun = 3;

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
