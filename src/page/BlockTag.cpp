// The view's handler for the BLOCK tag: LEFT, RIGHT, TOP and BOTTOM in
// pixels, BGCOLOR and ALIGN, on a container of its own that holds the
// block's content in a second one, as BLOCKQUOTE's does, so that every
// paragraph inside keeps the indentation.

#include "page/BlockTag.h"

#include <wx/html/forcelnk.h>
#include <wx/html/m_templ.h>

const char* const blockTagName = "block";

std::string BlockTagOpening(const std::string& attributes)
{
    return std::string("<") + blockTagName + attributes + ">";
}

std::string BlockTagEnd()
{
    return std::string("</") + blockTagName + ">";
}

namespace
{
int ScaledParam(const wxHtmlTag& tag, const char* name, double scale)
{
    int pixels = 0;
    if (!tag.GetParamAsInt(name, &pixels) || pixels <= 0)
        return 0;
    return static_cast<int>(pixels * scale);
}
}

TAG_HANDLER_BEGIN(BLOCK, "BLOCK")
TAG_HANDLER_CONSTR(BLOCK) {}

TAG_HANDLER_PROC(tag)
{
    // An empty container is used as it is, so that a block that opens a
    // DD keeps the DD's indentation.
    wxHtmlContainerCell* outer = m_WParser->GetContainer();
    if (outer->GetFirstChild())
    {
        m_WParser->CloseContainer();
        outer = m_WParser->OpenContainer();
    }
    const double scale = m_WParser->GetPixelScale();
    const struct
    {
        const char* name;
        int what;
    } sides[] = {{"LEFT", wxHTML_INDENT_LEFT},
                 {"RIGHT", wxHTML_INDENT_RIGHT},
                 {"TOP", wxHTML_INDENT_TOP},
                 {"BOTTOM", wxHTML_INDENT_BOTTOM}};
    for (const auto& side : sides)
        if (const int pixels = ScaledParam(tag, side.name, scale))
            outer->SetIndent(pixels, side.what);
    wxColour background;
    if (tag.GetParamAsColour("BGCOLOR", &background))
        outer->SetBackgroundColour(background);
    const int oldAlign = m_WParser->GetAlign();
    if (tag.HasParam("ALIGN"))
    {
        outer->SetAlign(tag);
        m_WParser->SetAlign(outer->GetAlignHor());
    }

    m_WParser->OpenContainer();
    ParseInner(tag);
    m_WParser->CloseContainer();
    m_WParser->SetAlign(oldAlign);
    m_WParser->CloseContainer();
    m_WParser->OpenContainer()->SetAlignHor(oldAlign);
    return true;
}
TAG_HANDLER_END(BLOCK)

TAGS_MODULE_BEGIN(FolioboxBlock)
TAGS_MODULE_ADD(BLOCK)
TAGS_MODULE_END(FolioboxBlock)
