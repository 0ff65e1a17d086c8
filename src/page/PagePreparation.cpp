// Preparing a page for the view with gumbo and litehtml.

#include "page/PagePreparation.h"

#include "page/HtmlTree.h"
#include "page/LinkTargets.h"
#include "page/PageCharset.h"
#include "page/PageStyles.h"
#include "page/ViewMarkupWriter.h"
#include "platform/Platform.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// Notes what of the page the view doesn't show as its author meant, for
// those who check the page.
void NoteMarkup(const HtmlTree& tree, ViewMarkup& page)
{
    // Zero means nothing noted yet, so only the first line the walk meets is kept. A position of 0
    // is stored as 1, or the find would look like none.
    auto note = [](unsigned& first, unsigned line) {
        if (first == 0)
            first = std::max(line, 1u);
    };
    auto enter = [&](const GumboNode& node, int) {
        // Gumbo gives a TEMPLATE element a node type of its own, so its inert contents are passed
        // over here together with text and comments.
        if (node.type != GUMBO_NODE_ELEMENT)
            return TreeVisit::SkipChildren;
        const GumboElement& element = node.v.element;
        const unsigned line = element.start_pos.line;
        if (element.tag_namespace == GUMBO_NAMESPACE_SVG && element.tag == GUMBO_TAG_SVG)
            note(page.inlinePictureLine, line);
        // Gumbo uses the same tag values in every namespace; mapping foreign elements to UNKNOWN
        // keeps a SCRIPT inside an SVG from counting as the page's own.
        switch (element.tag_namespace == GUMBO_NAMESPACE_HTML ? element.tag : GUMBO_TAG_UNKNOWN)
        {
        case GUMBO_TAG_SCRIPT:
            note(page.scriptLine, line);
            break;
        case GUMBO_TAG_FORM:
        case GUMBO_TAG_INPUT:
        case GUMBO_TAG_SELECT:
        case GUMBO_TAG_TEXTAREA:
        case GUMBO_TAG_BUTTON:
            note(page.formLine, line);
            break;
        case GUMBO_TAG_FRAMESET:
        case GUMBO_TAG_FRAME:
        case GUMBO_TAG_IFRAME:
            note(page.frameLine, line);
            break;
        default:
            break;
        }
        return TreeVisit::Children;
    };
    HtmlTree::Walk(tree.Root(), enter);
}

// The CSS engine hands the location of an @import "sheet.css" with its
// quotes, which a browser reads as a string.
std::string Unquoted(const std::string& url)
{
    // The length test comes first: a lone quote is both front and back of its string, and without
    // it size() - 2 would wrap around.
    const bool quoted =
        url.size() >= 2 && (url.front() == '"' || url.front() == '\'') && url.back() == url.front();
    return quoted ? url.substr(1, url.size() - 2) : url;
}
}

unsigned StyleThreadsForOnePage()
{
    // The lower bound of 1 keeps a count of 0 from reaching the styles.
    return std::clamp(Platform::ThreadsForOneTask(), 1u, PageStyles::maxThreads);
}

ViewMarkup PreparePage(const std::string& bytes, const std::string& entryName,
                       const EntryReader& readEntry, const ViewContext& target)
{
    const PageCharset& charset = PageCharset::ForSystem();
    CharsetChoice readIn;
    const HtmlTree tree(charset.PageToUtf8(bytes, &readIn));
    const PageLimits limits;
    // The loader below appends to this by reference, so it is moved into the page only after the
    // styles and the writer are done.
    std::vector<PageStylesheet> asked;
    auto loadStylesheet = [&](const std::string& url, const std::string& baseUrl,
                              unsigned line) -> std::optional<StyleContainer::Stylesheet> {
        const std::string href = Unquoted(url);
        // Resolved against the base handed in with the request, not entryName, since a sheet may
        // be asked for from a place other than the page.
        const std::optional<std::string> entry = ResolveEntry(baseUrl, href);
        std::optional<std::string> text = entry ? readEntry(*entry) : std::nullopt;
        // Recorded before the failure return, so missing sheets are listed too: an empty entry
        // means the reference didn't resolve, while a named entry with false means it couldn't be
        // read.
        asked.push_back({href, entry.value_or(""), baseUrl, line, text.has_value()});
        if (!text)
            return std::nullopt;
        // entry is certain to hold a value here, as text is only set when it does.
        return StyleContainer::Stylesheet{charset.TextToUtf8(*text), *entry};
    };
    const PageStyles styles(tree, entryName, target.viewWidth, loadStylesheet, limits.elements,
                            limits.depth, target.styleThreads);
    ViewMarkup page = ViewMarkupWriter(tree, styles, limits, target, entryName).Write();
    NoteMarkup(tree, page);
    page.stylesheets = std::move(asked);
    page.charset = std::move(readIn);
    if (tree.Cut())
        page.limitsReached.push_back(
            "its markup is nested too deeply to read in time; only its first part is shown");
    return page;
}
