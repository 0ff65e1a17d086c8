// A page as the view gets it: its markup in the view's dialect, and what
// writing it noted for those who check the page (its links, pictures,
// anchors, character set and the markup the view ignores).
#pragma once

#include "pictures/PictureLabels.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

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
    std::size_t faces = 32;                   // distinct FONT faces; the rest are left out
};

// A link or picture reference of the page, for those who check the page.
struct PageLink
{
    std::string target;     // as the author wrote it, entities decoded
    std::string viewTarget; // as the view follows it
    unsigned line;          // in the page's source
};

// A stylesheet that the page asks for, by a LINK or an @import, and whether
// the package gave it, for those who check the page.
struct PageStylesheet
{
    std::string href;  // as written
    std::string entry; // the entry it names; empty for one outside the package
    std::string from;  // the entry that names it: the page, or the stylesheet that imports it
    unsigned line;     // of the page's LINK or STYLE element that leads to it
    bool found;        // whether the package holds the entry
};

// A META element that declares a character set (package/CharsetDeclaration.h).
struct CharsetDeclaration
{
    std::string charset;
    unsigned line;
    bool inHead; // before the page's first BODY tag, where it counts
};

// How the character set that a page or a text was read in was chosen, and
// which it was.
struct CharsetChoice
{
    enum class By
    {
        ByteOrderMark,
        Declaration, // the page's own, before BODY
        Undeclared,  // the system's default encoding, UTF-8 or Windows-1252
    };
    By by = By::Undeclared;
    std::string charset;
    // What a page declares, which the choice followed when it was By
    // Declaration; none for a text, nor for a page with a byte-order mark.
    std::vector<CharsetDeclaration> declarations;
};

// An SVG picture written inside the page, for the view to open at location,
// the src of the IMG that the markup shows it with.
struct InlinePicture
{
    std::string location;
    std::string svg;      // its SVG document
    PictureLabels labels; // its text, which the picture decoder doesn't draw
};

struct ViewMarkup
{
    std::string markup;
    std::vector<PageLink> links;    // A and AREA href
    std::vector<PageLink> pictures; // IMG src, BODY background
    std::vector<PageStylesheet> stylesheets;
    std::set<std::string> anchors; // ids and A names, as written
    bool hasTitle = false;
    unsigned inlinePictures = 0; // inline SVG elements
    // The inline SVG pictures that the markup shows, for whoever opens its
    // locations for the view to keep; in the markup's order.
    std::vector<InlinePicture> inlinePictureDocuments;
    CharsetChoice charset; // that the page was read in, and what it declares
    // The first line of each kind of markup that the view doesn't show as
    // its author meant; 0 where the page has none.
    unsigned scriptLine = 0;
    unsigned formLine = 0;
    unsigned frameLine = 0;
    unsigned inlinePictureLine = 0;
    // The bounds of PageLimits that the page went past, in words.
    std::vector<std::string> limitsReached;
};
