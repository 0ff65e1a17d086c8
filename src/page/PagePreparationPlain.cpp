// Preparing a page for the view where the HTML5 parser and the CSS engine
// aren't built in (the Windows program: their sources can't be had to
// cross-build them): the page's own markup in UTF-8, with an anchor beside
// every element that carries an id and bad character references mended, its
// character set declared only in the http-equiv form.

#include "page/CharacterReferences.h"
#include "page/CharsetDeclaration.h"
#include "page/IdAnchors.h"
#include "page/PageCharset.h"
#include "page/PagePreparation.h"

#include <wx/html/htmlpars.h>

namespace
{
const char* const utf8Declaration =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">";
}

unsigned StyleThreadsForOnePage()
{
    return 1;
}

std::string CharsetDeclaredIn(std::string_view head)
{
    return wxHtmlParser::ExtractCharsetInformation(
               wxString(head.data(), wxConvISO8859_1, head.size()))
        .utf8_string();
}

ViewMarkup PreparePage(const std::string& bytes, const std::string&, const EntryReader&,
                       const ViewContext&)
{
    ViewMarkup page;
    page.markup = utf8Declaration + AddIdAnchors(ReplaceBadCharacterReferences(
                                        PageCharset::ForSystem().PageToUtf8(bytes, &page.charset)));
    return page;
}
