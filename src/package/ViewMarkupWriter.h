// Writes a parsed and styled page as markup in the dialect that the view
// draws well: the tags it knows, balanced, their attributes quoted and
// escaped, the styles it can draw expressed with them, and bounds that keep
// its layout linear and small whatever the page holds.
#pragma once

#include <cstddef>
#include <gumbo.h>
#include <set>
#include <string>
#include <vector>

class HtmlTree;
class PageStyles;

// The bounds on what a page hands the view, each far above what real
// documents use. What lies past one is cut or shown flat.
struct PageLimits
{
    std::size_t elements = 250000;      // elements written; the rest of the page is cut
    int depth = 100;                    // elements inside one another; deeper ones are flattened
    int nesting = 12;                   // lists and tables inside one another; deeper ones flat
    int span = 64;                      // a cell's colspan and rowspan
    int columns = 128;                  // cells in a table's row; further cells are cut
    std::size_t cells = 20000;          // cells in one table; further rows are cut
    std::size_t attributeLength = 4096; // characters of an attribute; longer ones are dropped
    unsigned inlinePictures = 1000;     // inline SVG pictures; the rest are left out
    std::size_t inlinePictureBytes = 1 << 20; // of one inline SVG picture's document
};

// A link or picture reference of the page, for those who check the page.
struct PageLink
{
    std::string target;     // as the author wrote it, entities decoded
    std::string viewTarget; // as the view follows it
    unsigned line;          // in the page's source
};

// A META element that names a character set.
struct CharsetDeclaration
{
    std::string charset;
    unsigned line;
    bool inHead; // before BODY, where it counts
};

struct ViewMarkup
{
    std::string markup;
    std::vector<PageLink> links;    // A and AREA href
    std::vector<PageLink> pictures; // IMG src, BODY background
    std::set<std::string> anchors;  // ids and A names, as written
    bool hasTitle = false;
    unsigned inlinePictures = 0; // inline SVG elements
    std::vector<CharsetDeclaration> charsetDeclarations;
    // The first line of each kind of markup that the view doesn't show as
    // its author meant; 0 where the page has none.
    unsigned scriptLine = 0;
    unsigned formLine = 0;
    unsigned frameLine = 0;
    unsigned inlinePictureLine = 0;
    // The bounds of PageLimits that the page went past, in words.
    std::vector<std::string> limitsReached;
};

class ViewMarkupWriter
{
public:
    ViewMarkupWriter(const HtmlTree& tree, const PageStyles& styles, const PageLimits& limits,
                     int viewWidth);
    ~ViewMarkupWriter();
    ViewMarkupWriter(const ViewMarkupWriter&) = delete;
    ViewMarkupWriter& operator=(const ViewMarkupWriter&) = delete;

    ViewMarkup Write();

private:
    struct Frame;
    struct Item;

    void WriteHead();
    void WriteBody();
    void Enter(const GumboNode& node);
    void Leave();
    void WriteText(const GumboNode& node);
    void WriteAnchorsOf(const GumboNode& node);
    void WriteInlinePicture(const GumboNode& svg);
    void WriteAnchor(const std::string& name);
    void WriteCaptionText(const GumboNode& table);
    void AddAttribute(std::string& tag, const char* name, const std::string& value) const;
    void CopyAttribute(std::string& tag, const GumboNode& node, const char* name) const;
    void Reached(const std::string& limit);
    std::vector<Item> ItemsOf(const GumboNode& node, Frame& frame);
    Frame& Top();

    const HtmlTree& m_tree;
    const PageStyles& m_styles;
    const PageLimits m_limits;
    const int m_viewWidth;
    ViewMarkup m_result;
    std::string& m_out;
    std::vector<Frame> m_frames;
    std::size_t m_elements = 0;
    bool m_cut = false;
};
