// Preparing a page for the view with gumbo and litehtml.

#include "page/PagePreparation.h"

#include "page/CharsetDeclaration.h"
#include "page/HtmlTree.h"
#include "page/LinkTargets.h"
#include "page/PageCharset.h"
#include "page/PageStyles.h"
#include "page/ViewMarkupWriter.h"

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

namespace
{
// Notes what of the page the view doesn't show as its author meant, and its
// character-set declarations, for those who check the page.
void NoteMarkup(const HtmlTree& tree, ViewMarkup& page)
{
    auto note = [](unsigned& first, unsigned line) {
        if (first == 0)
            first = std::max(line, 1u);
    };
    int heads = 0; // the HEAD elements around the node
    auto enter = [&](const GumboNode& node, int) {
        if (node.type != GUMBO_NODE_ELEMENT)
            return TreeVisit::SkipChildren;
        const GumboElement& element = node.v.element;
        const unsigned line = element.start_pos.line;
        if (element.tag_namespace == GUMBO_NAMESPACE_SVG && element.tag == GUMBO_TAG_SVG)
            note(page.inlinePictureLine, line);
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
        case GUMBO_TAG_META:
        {
            std::string charset;
            if (const char* attribute = HtmlTree::Attribute(node, "charset"))
                charset = attribute;
            else if (const char* content = HtmlTree::Attribute(node, "content"))
                if (HtmlTree::Attribute(node, "http-equiv"))
                    charset = CharsetOfContentType(content);
            if (!charset.empty())
                page.charsetDeclarations.push_back({charset, line, heads > 0});
            break;
        }
        default:
            break;
        }
        heads += element.tag == GUMBO_TAG_HEAD;
        return TreeVisit::Children;
    };
    HtmlTree::Walk(tree.Root(), enter, [&heads](const GumboNode& node, int) {
        heads -= node.v.element.tag == GUMBO_TAG_HEAD;
    });
}
}

unsigned StyleThreadsForOnePage()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, PageStyles::maxThreads);
}

ViewMarkup PreparePage(const std::string& bytes, const std::string& entryName,
                       const EntryReader& readEntry, const ViewContext& target)
{
    const PageCharset& charset = PageCharset::ForSystem();
    CharsetChoice readIn;
    const HtmlTree tree(charset.PageToUtf8(bytes, &readIn));
    const PageLimits limits;
    auto loadStylesheet =
        [&](const std::string& url,
            const std::string& baseUrl) -> std::optional<StyleContainer::Stylesheet> {
        const std::optional<std::string> entry = ResolveEntry(baseUrl, url);
        if (!entry)
            return std::nullopt;
        std::optional<std::string> text = readEntry(*entry);
        if (!text)
            return std::nullopt;
        return StyleContainer::Stylesheet{charset.TextToUtf8(*text), *entry};
    };
    const PageStyles styles(tree, entryName, target.viewWidth, loadStylesheet, limits.elements,
                            limits.depth, target.styleThreads);
    ViewMarkup page = ViewMarkupWriter(tree, styles, limits, target).Write();
    NoteMarkup(tree, page);
    page.charset = std::move(readIn);
    if (tree.Cut())
        page.limitsReached.push_back(
            "its markup is nested too deeply to read in time; only its first part is shown");
    return page;
}
