// The page writer's pictures: IMG, and the SVG pictures written inside the
// page, each given a location of its own for the view to open.

#include "page/HtmlTree.h"
#include "page/LinkTargets.h"
#include "page/SvgMarkup.h"
#include "page/ViewMarkupParts.h"
#include "page/ViewMarkupWriter.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace
{
// The text drawn over one inline picture.
constexpr std::size_t maxLabels = 2000;
}

bool ViewMarkupWriter::Lacks(const char* src) const
{
    // A name the view reads in a way of its own (a protocol, a location of
    // its file system, an escape) is left to the view.
    const std::string reference = src;
    if (!m_holdsEntry || reference.find_first_of("%#:?") != std::string::npos)
        return false;
    const std::optional<std::string> entry = ResolveEntry(m_entryName, reference);
    return entry && !entry->empty() && !m_holdsEntry(*entry);
}

void ViewMarkupWriter::OpenPicture(Element& element)
{
    const GumboNode& node = element.node;
    const char* src = HtmlTree::Attribute(node, "src");
    if (src)
        m_result.pictures.push_back({src, ViewTarget(src), element.Line()});
    // A browser shows the alt text of a picture it can't find, as text of
    // the line, where the view would draw a broken picture.
    const char* alt = HtmlTree::Attribute(node, "alt");
    if (src && alt && Lacks(src))
    {
        element.altText = alt;
        return;
    }
    if (src)
        AddAttribute(element.attributes, "src", ViewTarget(src));
    for (const char* name : {"width", "height", "alt", "usemap", "align", "border"})
        CopyAttribute(element.attributes, node, name);
    element.open = "<img" + element.attributes + ">";
    element.picture = true;
    for (const char* name : {"width", "height"})
        if (const char* size = HtmlTree::Attribute(node, name))
            element.picture = element.picture && std::atoi(size) > 0;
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
