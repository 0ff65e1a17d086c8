// What the view knows of each tag of a page, in one table indexed by the
// HTML5 parser's tag: whether it is shown at all, the font its own rendering
// gives, its name in the view's markup, and how the view spaces it as a
// block. The page writer consults it and nothing else about a tag.
#pragma once

#include <gumbo.h>
#include <string>

enum class TagTrait : unsigned
{
    NeverShown = 1u << 0,  // its content is neither shown nor read: scripts, controls, players
    SetsOwnSize = 1u << 1, // the view sets its font size itself
    Bold = 1u << 2,        // the view's rendering of it gives its text this font
    Italic = 1u << 3,
    Monospace = 1u << 4,
    Underline = 1u << 5,
    LineThrough = 1u << 6,
    ViewBlock = 1u << 7,  // as a tag of the view's markup, it starts a line and ends one
    BlockBox = 1u << 8,   // a block whose spacing and indentation the writer draws
    OwnSpacing = 1u << 9, // the view spaces it above and below itself
    OwnIndent = 1u << 10, // the view indents it itself (lists, quotations)
    KeepsName = 1u << 11, // as a block box, written with its own tag rather than a DIV
};

class TagTraits
{
public:
    // Whether the tag has the trait; an unknown tag has none.
    static bool Has(GumboTag tag, TagTrait trait);

    // Whether an element of the tag is left out of the page with its
    // content. No script runs here: on a page that styles itself (styledPage)
    // a button's label is shown, as a browser without scripts shows it; a
    // page without styles keeps the view's markup as it was.
    static bool LeftOut(GumboTag tag, bool styledPage);

    // The view's tag for the page's tag when the writer writes it as it is,
    // or by another name the view knows it by; nullptr for a tag that the
    // writer writes in a way of its own, or not at all.
    static const char* ViewName(GumboTag tag);

    // Whether markup that begins so starts a line of the view, or ends one.
    static bool StartsViewBlock(const std::string& markup);
};
