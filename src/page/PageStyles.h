// The styles of a page's elements, from the page's stylesheets, STYLE
// elements and style attributes, with the cascade, selectors and media
// queries of the CSS engine (litehtml), for a screen as wide as the view:
// of each element, the properties that the view can draw.
#pragma once

#include "page/StyleContainer.h"
#include "page/ViewMetrics.h"

#include <cstddef>
#include <cstdint>
#include <gumbo.h>
#include <litehtml/litehtml.h>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class HtmlTree;

// An element's style, its lengths in pixels.
struct ElementStyle
{
    enum class Display
    {
        Inline,
        Block,
        ListItem,
        Table,
        TableRow,
        TableCell,
        None,
    };
    enum class Float
    {
        None,
        Left,
        Right,
    };
    static constexpr std::uint32_t transparent = 0xFFFFFFFF;

    Display display = Display::Inline;
    bool hidden = false; // visibility: hidden or collapse
    Float floating = Float::None;
    bool flexRow = false; // display: flex, its items side by side
    bool preformatted = false;
    bool bold = false;
    bool italic = false;
    bool monospace = false;
    bool underline = false;
    bool lineThrough = false;
    bool listStyleNone = false;
    int fontSize = rootFontPx;
    std::uint32_t colour = 0;               // 0xRRGGBB
    bool ownColour = false;                 // set for the element, not inherited
    std::uint32_t background = transparent; // of this element alone
    std::string textAlign;                  // "left", "center", "right", "justify", or empty
    int marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    int width = -1; // -1 for auto
};

class PageStyles
{
public:
    // The styles of the tree's elements, down to maxDepth levels and for the
    // first maxElements elements: an element past those bounds has no style
    // of its own. pageLocation is the page's entry name, which its
    // stylesheets' locations are relative to.
    PageStyles(const HtmlTree& tree, const std::string& pageLocation, int viewWidth,
               StyleContainer::StylesheetLoader loader, std::size_t maxElements, int maxDepth);
    ~PageStyles();
    PageStyles(const PageStyles&) = delete;
    PageStyles& operator=(const PageStyles&) = delete;

    // The element's style, or null for one that has none.
    const ElementStyle* Of(const GumboNode& element) const;

private:
    struct Styled
    {
        const GumboNode* node;
        litehtml::element::ptr element;
        int parent; // index in m_styled, -1 for the root
    };

    void Build(const HtmlTree& tree, std::size_t maxElements, int maxDepth);
    void Apply(const litehtml::css& userAgent, const litehtml::css& author);
    litehtml::css Stylesheets(const HtmlTree& tree, const std::string& pageLocation);
    ElementStyle Compute(const litehtml::style& cascaded, const ElementStyle& parent) const;
    // A length in pixels, for an element whose font is fontSize pixels;
    // percentages of the view's width.
    int Pixels(litehtml::css_length length, int fontSize) const;

    int m_viewWidth;
    StyleContainer m_container;
    std::shared_ptr<litehtml::document> m_document;
    std::vector<Styled> m_styled; // in document order, parents first
    std::vector<ElementStyle> m_styles;
    std::unordered_map<const GumboNode*, std::size_t> m_index;
};
