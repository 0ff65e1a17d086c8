// The view's handler for the WBR tag: a cell of no size before which the
// view may break a line, where it breaks only before a word that follows
// white space.

#include "page/WordBreakTag.h"

#include <wx/html/forcelnk.h>
#include <wx/html/m_templ.h>

const char* const wordBreakTag = "<wbr>";

namespace
{
// Draws nothing and takes no room, as a change of font, but allows a line
// break before it, which the toolkit allows before no cell of no size.
class WordBreakCell : public wxHtmlCell
{
public:
    bool IsLinebreakAllowed() const override { return true; }
};
}

TAG_HANDLER_BEGIN(WBR, "WBR")
TAG_HANDLER_CONSTR(WBR) {}

TAG_HANDLER_PROC(tag)
{
    wxUnusedVar(tag);
    m_WParser->GetContainer()->InsertCell(new WordBreakCell);
    return false;
}
TAG_HANDLER_END(WBR)

TAGS_MODULE_BEGIN(FolioboxWordBreak)
TAGS_MODULE_ADD(WBR)
TAGS_MODULE_END(FolioboxWordBreak)
