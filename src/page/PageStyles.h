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
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class HtmlTree;

// A colour of the page's styles: 0xRRGGBB, and its opacity from 0 (none)
// to 255 (opaque).
struct StyleColour
{
    std::uint32_t rgb = 0;
    std::uint8_t alpha = 255;
};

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
    // Where a cell's content stands in the height of its row.
    enum class VerticalAlign
    {
        Middle, // a browser's default for cells, and the view's
        Top,
        Bottom,
    };
    // The markers of list-style-type that the writer draws; the engine's
    // other types are drawn as Decimal, as a browser draws an unknown one.
    enum class ListMarker
    {
        Unset, // the list's own: its tag's, its attributes' and its nesting's
        None,
        Disc,
        Circle,
        Square,
        Decimal,
        DecimalLeadingZero,
        LowerAlpha,
        UpperAlpha,
        LowerRoman,
        UpperRoman,
        LowerGreek,
    };
    enum class TextTransform
    {
        None,
        Uppercase,
        Lowercase,
        Capitalize,
    };
    // How the element's text keeps its white space: CSS's white-space.
    enum class WhiteSpace
    {
        Normal,  // spaces and newlines collapsed, lines wrapped
        NoWrap,  // collapsed, never wrapped
        Pre,     // kept, never wrapped
        PreWrap, // kept, wrapped at the view's edge
        PreLine, // spaces collapsed, newlines kept, wrapped
    };
    static constexpr std::uint32_t transparent = 0xFFFFFFFF;

    // One side's border, drawn solid: none where its width is 0.
    struct Border
    {
        int width = 0;
        std::uint32_t colour = 0; // 0xRRGGBB
        bool operator==(const Border& other) const;
    };
    // A width that the view resolves at its own width as the window
    // changes: pixels, or a share of the width of the block around it.
    struct Measure
    {
        enum class Unit
        {
            Auto,
            Pixels,
            Percent,
        };
        // A percentage's value is in hundredths of a percent.
        static constexpr int perPercent = 100;
        Unit unit = Unit::Auto;
        int value = 0; // pixels, or hundredths of a percent
        bool operator==(const Measure& other) const;
    };

    Display display = Display::Inline;
    bool hidden = false; // visibility: hidden or collapse
    Float floating = Float::None;
    bool flexRow = false; // display: flex, its items side by side
    // Where a browser draws a box of position: fixed, over the page at the
    // window's edge, keeping no room for it in the flow: a bar at the top
    // (a top of its own, from the left edge or across), or elsewhere, as a
    // corner's ribbon or a bar at the bottom.
    enum class Fixed
    {
        None,
        AtTop,
        Elsewhere
    };
    Fixed fixed = Fixed::None;
    WhiteSpace whiteSpace = WhiteSpace::Normal;
    bool bold = false;
    bool italic = false;
    bool monospace = false;
    bool underline = false;
    bool lineThrough = false;
    bool ownDecoration = false; // text-decoration set for the element, not inherited
    int fontSize = rootFontPx;
    // The size was set in fixed units (px, pt) here, or above through
    // relative ones (em, %): a browser scales one only reached by keywords
    // and relative sizes across a change to or from monospace alone.
    bool fontSizeFixed = false;
    std::string fontFamily;     // the families asked for, in order, lower case, joined by commas
    int lineHeight = 0;         // in pixels; 0 for the font's own
    float lineHeightFactor = 0; // a number's, that the font's size multiplies; 0 for none
    std::uint32_t colour = 0;   // 0xRRGGBB
    std::uint8_t colourAlpha = 255;         // its opacity, as StyleColour's
    bool ownColour = false;                 // set for the element, not inherited
    std::uint32_t background = transparent; // of this element alone
    std::uint8_t backgroundAlpha = 255;
    std::string textAlign; // "left", "center", "right", "justify", or empty
    int marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    int width = -1;  // -1 for auto, percentages of the view's width as it is styled for
    int height = -1; // -1 for auto

    // The box drawn around a block: its borders, and its measure, which
    // follows the view's width as the window changes. With box-sizing:
    // border-box the measure holds the padding and borders, as CSS says.
    Border borderTop, borderRight, borderBottom, borderLeft;
    Measure boxWidth, maxWidth;
    bool borderBox = false;
    bool marginLeftAuto = false, marginRightAuto = false;

    // Spaces and newlines kept (pre, pre-wrap), as the view's PRE keeps them.
    bool Preformatted() const
    {
        return whiteSpace == WhiteSpace::Pre || whiteSpace == WhiteSpace::PreWrap;
    }
    // A width or max-width of its own.
    bool HasMeasure() const;
    // A border drawn, or a measure of its own: the block is a box of the view.
    bool DrawsBox() const;

    // Tables and cells.
    VerticalAlign verticalAlign = VerticalAlign::Middle; // a row's, inherited by its cells
    int widthPercent = -1;   // the width as a percentage of the containing block, else -1
    bool cellBorder = false; // a cell with borders drawn across and along it
    int cellSpacing = -1;    // a table's space between cells, -1 for a browser's default

    // Lists' markers, first lines and generated text.
    ListMarker listMarker = ListMarker::Unset;         // inherited
    int textIndent = 0;                                // of a block's first line, inherited
    TextTransform textTransform = TextTransform::None; // inherited
    // overflow-wrap (word-wrap) break-word or anywhere, or word-break
    // break-all: a word too long for its line breaks inside it. Inherited.
    bool breaksWords = false;
    std::string before, after; // what ::before and ::after generate (GeneratedText)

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
    // Whether the page styles itself at all: a stylesheet, a STYLE element
    // or a style attribute. A page that doesn't is shown as the view's own
    // markup draws it.
    bool Authored() const { return m_authored; }

    // The colour that a value of a colour property or attribute names, or
    // nothing for one that the view can't draw: as a browser drops an
    // invalid declaration, what the CSS engine can't read (var(), hsl(),
    // currentColor, gradients, an 8-digit #) is no colour, rather than
    // the black that the engine makes of it.
    static std::optional<StyleColour> ColourOf(const char* value);

    // Whether the page's own styles (its stylesheets for the view's screen,
    // or a style attribute) set a font's size or family, or a line's height:
    // then it gets the type a browser gives it everywhere, from a root
    // font of rootFontPx, rather than the view's own.
    bool SetsType() const { return m_setsType; }
    // Whether any element is of position: fixed.
    bool FixesBoxes() const { return m_fixesBoxes; }

    // The most threads worth giving one page: past eight, the parser's and
    // the writer's shares of the time, on one thread, are nearly all of it.
    static constexpr unsigned maxThreads = 8;

    // The widest border drawn, in pixels: wider than any page draws one,
    // narrow enough that a border never hides its block.
    static constexpr int maxBorderPx = 64;
    // The narrowest width or max-width in pixels that is drawn: about two
    // words of the root font.
    static constexpr int minMeasurePx = 4 * rootFontPx;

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
    // What a table, its rows and its cells add to an element's style.
    void ComputeTableParts(const litehtml::style& cascaded, const ElementStyle& parent,
                           ElementStyle& style) const;
    void ComputeText(const litehtml::style& cascaded, const ElementStyle& parent,
                     ElementStyle& style) const;
    // The box of the style's element: its borders, measure and auto margins.
    void ComputeBox(const litehtml::style& cascaded, ElementStyle& style) const;
    // A border-width value in pixels, for an element whose font is fontSize
    // pixels.
    int BorderWidth(const std::string& value, int fontSize) const;
    // A width or max-width value; a percentage is kept as one.
    ElementStyle::Measure MeasureOf(const char* value, int fontSize) const;
    // A length in pixels, for an element whose font is fontSize pixels;
    // percentages of the view's width.
    int Pixels(litehtml::css_length length, int fontSize) const;
    // A length property's value in pixels, -1 for auto or none.
    int LengthOrAuto(const char* value, int fontSize) const;

    int m_viewWidth;
    bool m_authored = false;
    StyleContainer m_container;
    std::shared_ptr<litehtml::document> m_document;
    std::vector<Styled> m_styled;       // in document order, parents first
    std::vector<std::uint32_t> m_kinds; // of each element of m_styled
    std::vector<ElementStyle> m_styles;
    std::unordered_map<const GumboNode*, std::size_t> m_index;
    std::atomic<bool> m_setsType{false}; // style attributes set it on the styling threads
    std::atomic<bool> m_fixesBoxes{false};
};
