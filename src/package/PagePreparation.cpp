// Preparing a page for the view with gumbo and litehtml.

#include "package/PagePreparation.h"

#include "package/BlockTag.h"
#include "package/HtmlTree.h"
#include "package/LinkTargets.h"
#include "package/PageCharset.h"
#include "package/PageStyles.h"

namespace
{
int viewWidth = 1280;
}

void SetPageViewWidth(int pixels)
{
    // A width of zero or less is ignored and the earlier one stays.
    if (pixels > 0)
        viewWidth = pixels;
}

ViewMarkup PreparePage(const std::string& bytes, const std::string& entryName,
                       const EntryReader& readEntry)
{
    UseBlockTag();
    const PageCharset& charset = PageCharset::ForSystem();
    const HtmlTree tree(charset.PageToUtf8(bytes));
    const PageLimits limits;
    // The sheet's address is resolved against the place that names it. The sheet is returned with
    // its own entry name, which becomes the base for the addresses inside it.
    auto loadStylesheet = [&](const std::string& url, const std::string& baseUrl)
        -> std::optional<StyleContainer::Stylesheet> {
        const std::optional<std::string> entry = ResolveEntry(baseUrl, url);
        if (!entry)
            return std::nullopt;
        std::optional<std::string> text = readEntry(*entry);
        if (!text)
            return std::nullopt;
        return StyleContainer::Stylesheet{charset.TextToUtf8(*text), *entry};
    };
    // The styles are looked up by the tree's node pointers, so the tree must outlive them. The
    // writer gets the same limits and width.
    const PageStyles styles(tree, entryName, viewWidth, loadStylesheet, limits.elements,
                            limits.depth);
    return ViewMarkupWriter(tree, styles, limits, viewWidth).Write();
}
