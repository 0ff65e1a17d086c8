// Writes a parsed and styled page as markup in the dialect that the view
// draws well: the tags it knows, balanced, their attributes quoted and
// escaped, the styles it can draw expressed with them, and bounds that keep
// its layout linear and small whatever the page holds.
#pragma once

#include "page/SidebarGuess.h"
#include "page/UnbrokenRun.h"
#include "page/ViewMarkup.h"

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
    ViewMarkupWriter(const HtmlTree& tree, const PageStyles& styles, const PageLimits& limits,
                     const ViewContext& target);
    ~ViewMarkupWriter();
    ViewMarkupWriter(const ViewMarkupWriter&) = delete;
    ViewMarkupWriter& operator=(const ViewMarkupWriter&) = delete;

    ViewMarkup Write();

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
    std::optional<SidebarGuess::Sidebar> SidebarOf(const GumboNode& node) const;
    Frame& Top();

    // Links and anchors.
    void OpenLink(Element& element);
    void OpenMapPart(Element& element);
    void WriteAnchorsOf(const GumboNode& node);
    void WriteAnchor(const std::string& name);

    // Pictures, and the SVG pictures written inside the page.
    void OpenPicture(Element& element);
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

    // Lists.
    bool NestsTooDeep(Element& element);
    void OpenList(Element& element);
    void NoteListItems(Element& element);
    void OpenListItem(Element& element);

    // Tables.
    void OpenTable(Element& element);
    bool OpenRow(Element& element);
    bool OpenCell(Element& element);
    int AddSpans(Element& element);
    void AddBackground(Element& element);
    void WriteCaptionText(const GumboNode& table);

    // Block boxes.
    void Align(Element& element);
    void WriteBlockBox(Element& element);
    std::string BoxAttributes(Element& element);

    void AddAttribute(std::string& tag, const char* name, const std::string& value) const;
    void CopyAttribute(std::string& tag, const GumboNode& node, const char* name) const;
    void Reached(const std::string& limit);
    void ReachedUnbrokenRun();

    const HtmlTree& m_tree;
    const PageStyles& m_styles;
    const PageLimits m_limits;
    const int m_viewWidth;
    const std::string m_pictureLocations; // the start of the inline pictures' locations
    ViewMarkup m_result;
    std::string& m_out;
    std::vector<Frame> m_frames; // held by index: it grows as elements open
    std::size_t m_elements = 0;
    std::set<std::string> m_faces; // the FONT faces written
    bool m_cut = false;
    UnbrokenRun m_run;
};
