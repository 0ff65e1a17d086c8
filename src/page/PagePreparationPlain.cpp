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
#include "page/StartTags.h"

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

std::vector<CharsetDeclaration> ReadCharsetDeclarations(std::string_view page)
{
    // The toolkit's search, given the page up to its first BODY tag.
    StartTags tag(page);
    bool hasBody = false;
    while (!hasBody && tag.Next())
        hasBody = tag.IsOneOf({"BODY"});
    const std::string_view head = page.substr(0, hasBody ? tag.Start() : page.size());
    const std::string charset =
        wxHtmlParser::ExtractCharsetInformation(wxString(head.data(), wxConvISO8859_1, head.size()))
            .utf8_string();
    if (charset.empty())
        return {};
    return {{charset, 1, true}};
}

const CharsetDeclaration* FollowedDeclaration(const std::vector<CharsetDeclaration>& declarations)
{
    return declarations.empty() ? nullptr : &declarations.front();
}

ViewMarkup PreparePage(const std::string& bytes, const std::string&, const EntryReader&,
                       const ViewContext&)
{
    ViewMarkup page;
    page.markup = utf8Declaration + AddIdAnchors(ReplaceBadCharacterReferences(
                                        PageCharset::ForSystem().PageToUtf8(bytes, &page.charset)));
    return page;
}
