// The styles of a page's elements, from the page's stylesheets, STYLE
// elements and style attributes, with the cascade, selectors and media
// queries of the CSS engine (litehtml), for a screen as wide as the view:
// of each element, the properties that the view can draw.
#pragma once

#include "page/SelectorIndex.h"
#include "page/StyleContainer.h"
#include "page/ViewMetrics.h"

#include <atomic>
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
    bool ownDecoration = false; // text-decoration set for the element, not inherited
    bool listStyleNone = false;
    int fontSize = rootFontPx;
    std::string fontFamily;     // the families asked for, in order, lower case, joined by commas
    int lineHeight = 0;         // in pixels; 0 for the font's own
    float lineHeightFactor = 0; // a number's, that the font's size multiplies; 0 for none
    std::uint32_t colour = 0;   // 0xRRGGBB
    bool ownColour = false;     // set for the element, not inherited
    std::uint32_t background = transparent; // of this element alone
    std::string textAlign;                  // "left", "center", "right", "justify", or empty
    int marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    int width = -1; // -1 for auto

    bool operator==(const ElementStyle& other) const;
};

class PageStyles
{
public:
    // How the elements are matched with the stylesheets' selectors: through
    // their index (SelectorIndex), or every selector against every element,
    // as the CSS engine's own pass does, to compare the two.
    enum class Matching
    {
        Indexed,
        EverySelector,
    };

    // The styles of the tree's elements, down to maxDepth levels and for the
    // first maxElements elements: an element past those bounds has no style
    // of its own. pageLocation is the page's entry name, which its
    // stylesheets' locations are relative to. Up to threads threads (the
    // calling one among them) build and style the elements of a large page,
    // each a range of them; the styles are the same for any number.
    PageStyles(const HtmlTree& tree, const std::string& pageLocation, int viewWidth,
               StyleContainer::StylesheetLoader loader, std::size_t maxElements, int maxDepth,
               unsigned threads = 1, Matching matching = Matching::Indexed);
    ~PageStyles();
    PageStyles(const PageStyles&) = delete;
    PageStyles& operator=(const PageStyles&) = delete;

    // The element's style, or null for one that has none.
    const ElementStyle* Of(const GumboNode& element) const;

    // Whether the page's own styles (its stylesheets for the view's screen,
    // or a style attribute) set a font's size or family, or a line's height:
    // then it gets the type a browser gives it everywhere, from a root
    // font of rootFontPx, rather than the view's own.
    bool SetsType() const { return m_setsType; }

    // The most threads worth giving one page: past eight, the parser's and
    // the writer's shares of the time, on one thread, are nearly all of it.
    static constexpr unsigned maxThreads = 8;

private:
    // A thread's start costs tens of microseconds; a range of fewer elements
    // than this is styled in about a millisecond, so it isn't worth one.
    static constexpr std::size_t minElementsPerThread = 4096;

    struct Styled
    {
        const GumboNode* node;
        litehtml::element::ptr element;
        int parent; // index in m_styled, -1 for the root
    };
    struct Cascade;
    struct Worker;

    // Builds the engine's elements, and gives each element its kind: the
    // same number for elements alike in their tags and the attributes named
    // (ids, classes and keyed), and in their ancestors'.
    void Build(const HtmlTree& tree, std::size_t maxElements, int maxDepth,
               const std::vector<std::string>& keyed, unsigned threads);
    // Creates the element at, and returns what makes its kind its own.
    std::string Create(std::size_t at, const std::vector<std::string>& keyed);
    void Apply(const litehtml::css& userAgent, const litehtml::css& author, unsigned threads,
               Matching matching);
    void Style(std::size_t at, Cascade& cascade, Worker& worker);
    // The first element of each range that a thread builds or styles, the
    // first range from 0, for count elements.
    static std::vector<std::size_t> Ranges(std::size_t count, unsigned threads);
    litehtml::css Stylesheets(const HtmlTree& tree, const std::string& pageLocation);
    ElementStyle Compute(const litehtml::style& cascaded, const ElementStyle& parent) const;
    // A length in pixels, for an element whose font is fontSize pixels;
    // percentages of the view's width.
    int Pixels(litehtml::css_length length, int fontSize) const;

    int m_viewWidth;
    StyleContainer m_container;
    std::shared_ptr<litehtml::document> m_document;
    std::vector<Styled> m_styled;       // in document order, parents first
    std::vector<std::uint32_t> m_kinds; // of each element of m_styled
    std::vector<ElementStyle> m_styles;
    std::unordered_map<const GumboNode*, std::size_t> m_index;
    std::atomic<bool> m_setsType{false}; // style attributes set it on the styling threads
};
