// Writes a parsed and styled page as markup in the dialect that the view
// draws well: the tags it knows, balanced, their attributes quoted and
// escaped, the styles it can draw expressed with them, and bounds that keep
// its layout linear and small whatever the page holds.
#pragma once

#include "page/MarginCollapse.h"
#include "page/PageStyles.h"
#include "page/SidebarGuess.h"
#include "page/UnbrokenRun.h"
#include "page/ViewMarkup.h"

#include <cstdint>
#include <functional>
#include <gumbo.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

class HtmlTree;
class PageStyles;
struct ElementStyle;
struct ViewContext;

class ViewMarkupWriter
{
public:
    // entryName: the page's entry, which its pictures' locations are
    // relative to.
    ViewMarkupWriter(const HtmlTree& tree, const PageStyles& styles, const PageLimits& limits,
                     const ViewContext& target, const std::string& entryName);
    ~ViewMarkupWriter();
    ViewMarkupWriter(const ViewMarkupWriter&) = delete;
    ViewMarkupWriter& operator=(const ViewMarkupWriter&) = delete;

    ViewMarkup Write();

    // The colours the view draws a page in where the page sets none.
    static constexpr std::uint32_t viewBackground = 0xFFFFFF;
    static constexpr std::uint32_t viewText = 0x000000;
    static constexpr std::uint32_t viewLinks = 0x0000FF;

private:
    struct Frame;
    struct Item;
    struct Element;

    // The walk over the page.
    void WriteHead();
    void WriteBody();
    void Enter(const GumboNode& node);
    Element Begin(const GumboNode& node, GumboTag tag, const ElementStyle* style);
    bool OpenTag(Element& element);
    void Open(Element& element);
    void Leave();
    std::vector<Item> ItemsOf(const GumboNode& node, Frame& frame);
    std::optional<SidebarGuess::Sidebar> SidebarOf(const GumboNode& node);
    // Whether an element child of the node floats.
    bool HoldsFloat(const GumboNode& node) const;
    // Whether a PRE is written wrapped, as its line is too long for the
    // room beside a sidebar's column, or a PRE around it was.
    bool WrapsForRoom(Element& element) const;
    // The body's items with its children fixed at the top of the window
    // first, then the opening of the body's box (none for empty), then the
    // rest.
    std::vector<Item> FixedAtTopFirst(std::vector<Item> items, const std::string& boxOpening) const;
    // Where the item's box is fixed, None for any that isn't or is not drawn.
    ElementStyle::Fixed FixedPlace(const Item& item) const;
    bool FixedAtTop(const Item& item) const;
    Frame& Top();

    // Links and anchors.
    void OpenLink(Element& element);
    void OpenMapPart(Element& element);
    void WriteAnchorsOf(const GumboNode& node);
    void WriteAnchor(const std::string& name);

    // Pictures, and the SVG pictures written inside the page.
    void OpenPicture(Element& element);
    // Whether the package lacks the picture that src names.
    bool Lacks(const char* src) const;
    void WriteInlinePicture(const GumboNode& svg);

    // Text and fonts.
    void OpenMark(Element& element);
    void OpenFont(Element& element);
    void OpenTextBlock(Element& element);
    void WriteStyleFonts(Element& element);
    // The attributes of a TYPE tag for an element's font size, family, line
    // height and decoration where the view's own tags don't carry them
    // (all of them for no parent), or none.
    std::string TypeAttributes(const ElementStyle& style, const ElementStyle* parent, GumboTag tag);
    // Whether text that the view underlines itself (links, U) is drawn
    // without, as the element's style says.
    static bool LosesUnderline(const ElementStyle& style, const ElementStyle* parent);
    // The family list, for a TYPE tag, where the page's bound on faces
    // allows one more.
    bool AdmitFace(const std::string& face);
    void WriteText(const GumboNode& node);
    // Text whose style keeps its spaces or newlines, outside the view's
    // PRE: kept spaces as no-break spaces, newlines as line breaks.
    void WriteSpacedText(const GumboNode& node);

    // Colours.
    void WriteBodyColours(const GumboNode& body, std::string& open, Frame& frame);
    void WriteStyleColours(Element& element);
    void AddBackground(Element& element);
    // The colour of the element's background, blended over what is painted
    // under it, to be written where the view paints it, noted in its frame;
    // empty where it paints nothing new.
    std::string PaintBackground(Element& element);

    // Generated text, text-transform and text-indent.
    // Writes the element's first-line indent and the text its ::before
    // generates, and keeps what its ::after does for its end.
    void WriteLineStart(Element& element);
    // Writes text inside a line, its spaces collapsed, in the case given.
    void WriteInlineText(const std::string& text, ElementStyle::TextTransform transform);
    // Appends collapsed text escaped, with places to break inside its long
    // words (WordBreakTag); a word that the text before left unended goes
    // on in it.
    void AppendBreakingWords(std::string& out, std::string_view text, bool continuesWord);
    std::string Transformed(const std::string& text, ElementStyle::TextTransform transform) const;

    // Lists.
    bool NestsTooDeep(Element& element);
    void OpenList(Element& element);
    void NoteListItems(Element& element);
    void OpenListItem(Element& element);
    // The marker of a list's item, the list levels lists in: its style's,
    // else the list's attributes' and its nesting's.
    ElementStyle::ListMarker MarkerOf(const GumboNode& item, const GumboNode& list,
                                      int levels) const;
    // Whether the writer draws the list's markers itself: those that the
    // view's lists don't draw, and any on a page that styles itself.
    bool DrawsOwnMarkers(const Element& element) const;
    bool DrawnInline(const Element& element) const;
    void OpenMarkedList(Element& element);
    void WriteMarker(Element& element);
    void PlaceMarker(Element& element, const std::string& marker);

    // Tables.
    void OpenTable(Element& element);
    bool OpenRow(Element& element);
    bool OpenCell(Element& element);
    int AddSpans(Element& element);
    void AddWidth(Element& element);
    void AddVerticalAlign(Element& element);
    // The padding, spacing and borders of the table's cells.
    void AddCellBoxes(Element& element);
    void WriteCaptionText(const GumboNode& table);

    // Block boxes.
    void Align(Element& element);
    void WriteBlockBox(Element& element);
    std::string BoxAttributes(Element& element);
    // The attributes of a box the view draws (DrawsBox): borders, the
    // padding inside them where padded, the measure and its place.
    std::string DrawnBoxAttributes(const ElementStyle& style, bool padded) const;
    // The space above and below the block: the gaps of its margins as they
    // collapse, and its padding where padded (not inside a box's borders).
    std::string VerticalSpacing(const Element& element, bool padded) const;

    void AddAttribute(std::string& tag, const char* name, const std::string& value) const;
    void CopyAttribute(std::string& tag, const GumboNode& node, const char* name) const;
    void Reached(const std::string& limit);
    void ReachedUnbrokenRun();

    const HtmlTree& m_tree;
    const PageStyles& m_styles;
    const PageLimits m_limits;
    const int m_viewWidth;
    const std::string m_pictureLocations; // the start of the inline pictures' locations
    const std::function<bool(const std::string&)> m_holdsEntry; // ViewContext's probe
    const std::string m_entryName;
    ViewMarkup m_result;
    std::string& m_out;
    std::vector<Frame> m_frames; // held by index: it grows as elements open
    std::size_t m_elements = 0;
    std::set<std::string> m_faces; // the FONT faces written
    std::uint32_t m_linkColour = viewLinks;
    bool m_cut = false;
    UnbrokenRun m_run;
    std::size_t m_wordCharacters = 0; // of the word being written, where words may break
    // What is left of the nodes that floated blocks may be measured on.
    std::size_t m_measuredNodes = SidebarGuess::measuredNodes;
    const GumboNode* m_wordBreakingColumn = nullptr; // a sidebar of its own width
    std::optional<MarginCollapse> m_margins;         // of a page that styles itself
};
