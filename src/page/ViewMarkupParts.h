// The parts of the page writer that its writers of each family share: the
// element being entered, the frames of the elements open, and small helpers.
// Only the writer's own files include it.
#pragma once

#include "page/PageStyles.h"
#include "page/ViewMarkupWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Spacing and indentation are kept within what a page on a screen uses.
constexpr int maxIndent = 240;
constexpr int maxSpacing = 64;

inline std::string Hex(std::uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

inline int TagsIn(const std::string& markup)
{
    return static_cast<int>(std::count(markup.begin(), markup.end(), '<'));
}

inline bool IsBlock(const ElementStyle& style)
{
    return style.display != ElementStyle::Display::Inline &&
           style.display != ElementStyle::Display::None;
}

inline bool IsHtml(const GumboNode& node, GumboTag tag)
{
    return node.type == GUMBO_NODE_ELEMENT && node.v.element.tag == tag &&
           node.v.element.tag_namespace == GUMBO_NAMESPACE_HTML;
}

inline const GumboNode* Child(const GumboNode& node, unsigned i)
{
    return static_cast<const GumboNode*>(node.v.element.children.data[i]);
}

struct ViewMarkupWriter::Item
{
    const GumboNode* node = nullptr;
    std::string markup;
};

struct ViewMarkupWriter::Frame
{
    std::vector<Item> items;
    std::size_t next = 0;
    std::string close;
    int depth = 0;             // tags of the view's markup open
    int nesting = 0;           // lists and tables open
    int listRun = 0;           // the view's lists open since the innermost table
    bool breaksLine = false;   // its markup starts a line of the view, and its end another
    bool preformatted = false; // inside the view's PRE, whose text is written as it is
    // How text outside the view's PRE keeps its white space.
    ElementStyle::WhiteSpace whiteSpace = ElementStyle::WhiteSpace::Normal;
    bool breaksWords = false; // a word too long for its line may break inside it
    // Inside a sidebar's column of its own width: long words break, in text
    // kept on one line too.
    bool breaksAllWords = false;
    bool flat = false;        // inside a list or table shown flat
    bool plainItems = false;  // a list whose items are shown without bullets
    bool inlineItems = false; // a list whose items stand on one line
    bool list = false;        // a list shown as the view's list
    bool inlineFlow = false;  // inside an item of a list on one line: no blocks
    int table = -1;           // the frame of the table this is in
    int row = -1;             // the frame of the row this is in
    std::size_t cells = 0;    // a table's cells
    int columns = 0;          // a row's columns
    std::string rowAnchor;    // a row's id, written in its first cell
    int reservedLeft = 0;     // the width of a column beside this content
    // The characters of a preformatted line that fit beside a column there,
    // or 0; a PRE of a longer line is wrapped, and so is what it holds.
    std::size_t preformattedRoom = 0;
    bool wrapsPreformatted = false;
    // The colours as the view draws them, 0xRRGGBB: the background painted
    // under the content, its text's, and whether the page's styles have
    // coloured either, here or around it.
    std::uint32_t painted = ViewMarkupWriter::viewBackground;
    std::uint32_t text = ViewMarkupWriter::viewText;
    // The colour the page wants for its text, which text draws in where it
    // reads: on a background of its own, text goes back to it.
    std::uint32_t wantedText = ViewMarkupWriter::viewText;
    bool styledColours = false;
    // Lists' markers and the text's case.
    int listLevel = 0;         // the UL and OL elements around it
    int definitionLevel = 0;   // the DL elements around it
    bool markedItems = false;  // a list whose items' markers the writer draws (MarkerTag)
    bool reversed = false;     // a marked list that counts down
    long nextOrdinal = 1;      // the number of a marked list's next item
    std::string pendingMarker; // an item's marker, for its first block to write
    std::string after;         // what its ::after generates, written at its end
    ElementStyle::TextTransform textTransform = ElementStyle::TextTransform::None;
};

// The element being entered: what the writers of its family make of it,
// before it is written and its frame opened.
struct ViewMarkupWriter::Element
{
    Element(const GumboNode& node, GumboTag tag, const ElementStyle* style)
        : node(node), tag(tag), style(style)
    {
    }

    // Opens a tag of the view's markup, closed when the element is left.
    void TagPair(const std::string& name, const std::string& tagAttributes = {});
    // Opens a tag for a font of its style, inside its other tags.
    void Wrap(const std::string& name, const std::string& tagAttributes = {});
    // Writes its id as an anchor inside its opening, where the view can
    // hold one, rather than before it.
    void MoveIdInside();
    unsigned Line() const { return node.v.element.start_pos.line; }

    const GumboNode& node;
    const GumboTag tag; // GUMBO_TAG_UNKNOWN outside HTML
    const ElementStyle* const style;
    const ElementStyle* parentStyle = nullptr;
    bool tags = true;            // not too deep for tags of its own
    bool block = false;          // a block, not inside a line of list items
    bool inlineItem = false;     // an item of a list on one line
    bool inList = false;         // an item of a list shown as the view's list
    bool inPreformatted = false; // inside preformatted text
    const char* id = nullptr;    // written as an anchor before it
    Frame frame;                 // what it opens
    std::string open, close, attributes;
    std::string inlineOpen, inlineClose; // the fonts its style gives
    std::string blockOpen, blockClose;   // its BLOCK
    std::vector<std::string> anchorsInside;
    bool blockBox = false;   // its spacing goes on a BLOCK
    bool ownSpacing = false; // the view spaces it itself
    bool picture = false;    // a picture of some size, beside which a line can break
    const char* anchorName = nullptr;
    const char* altText = nullptr; // shown in place of a picture that the package lacks
    std::size_t linksBefore = 0;   // links noted before it, kept if its tags are left out
};
