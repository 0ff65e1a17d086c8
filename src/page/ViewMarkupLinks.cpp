// The page writer's links and anchors: A, MAP and AREA, and the anchors of
// ids and names, kept where the view can hold them.

#include "page/HtmlTree.h"
#include "page/LinkTargets.h"
#include "page/MarkupText.h"
#include "page/UnbrokenRun.h"
#include "page/ViewMarkupParts.h"
#include "page/ViewMarkupWriter.h"

// Turns links, image maps and named anchors into the view's markup. The two Open methods only fill
// in the Element, and note each href in m_result.links with its rewritten target and source line;
// the two WriteAnchor methods append straight to m_out.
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
    // Opened before the A, so that a block link's A lies inside the DIV.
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
    // An AREA has no content or end tag, so it sets open directly and leaves close alone.
    element.open = "<area" + element.attributes + ">";
}

void ViewMarkupWriter::WriteAnchorsOf(const GumboNode& node)
{
    // An A with both an id and a name gives two anchors, the id's first; a name on another element
    // gives none.
    HtmlTree::Walk(node, [this](const GumboNode& next, int) {
        if (next.type != GUMBO_NODE_ELEMENT)
            return TreeVisit::SkipChildren;
        if (const char* id = HtmlTree::Attribute(next, "id"))
            WriteAnchor(id);
        if (IsHtml(next, GUMBO_TAG_A))
            if (const char* name = HtmlTree::Attribute(next, "name"))
                WriteAnchor(name);
        return TreeVisit::Children;
    });
}

void ViewMarkupWriter::WriteAnchor(const std::string& name)
{
    if (name.empty() || name.size() > m_limits.attributeLength)
        return;
    // With no frame open there is no Top() to ask, and the anchor counts as outside preformatted
    // text.
    if (!m_run.Admit(1, !m_frames.empty() && Top().preformatted, m_out))
    {
        ReachedUnbrokenRun();
        return;
    }
    // Recorded only once admitted, and under the page's own name, while the tag carries
    // ViewAnchorName's form.
    m_result.anchors.insert(name);
    m_out += "<a name=\"";
    AppendEscaped(m_out, ViewAnchorName(name).c_str(), true);
    m_out += "\"></a>";
}
