// The table of what the view knows of a tag.

#include "page/TagTraits.h"

#include "page/BlockTag.h"

#include <array>

namespace
{
constexpr unsigned NeverShown = static_cast<unsigned>(TagTrait::NeverShown);
constexpr unsigned OwnSize = static_cast<unsigned>(TagTrait::SetsOwnSize);
constexpr unsigned Bold = static_cast<unsigned>(TagTrait::Bold);
constexpr unsigned Italic = static_cast<unsigned>(TagTrait::Italic);
constexpr unsigned Mono = static_cast<unsigned>(TagTrait::Monospace);
constexpr unsigned Underline = static_cast<unsigned>(TagTrait::Underline);
constexpr unsigned Strike = static_cast<unsigned>(TagTrait::LineThrough);
constexpr unsigned ViewBlock = static_cast<unsigned>(TagTrait::ViewBlock);
constexpr unsigned Box = static_cast<unsigned>(TagTrait::BlockBox);
constexpr unsigned Spaced = static_cast<unsigned>(TagTrait::OwnSpacing);
constexpr unsigned Indented = static_cast<unsigned>(TagTrait::OwnIndent);
constexpr unsigned KeepsName = static_cast<unsigned>(TagTrait::KeepsName);

// A heading: bold in a size of the view's own, spaced by the view; the
// view draws H4 and H6 in italic instead of bold.
constexpr unsigned HeadingBox = OwnSize | ViewBlock | Box | Spaced | KeepsName;
constexpr unsigned Heading = Bold | HeadingBox;
constexpr unsigned ItalicHeading = Italic | HeadingBox;

struct Row
{
    GumboTag tag;
    unsigned traits;
    const char* viewName; // nullptr: the writer has a way of its own for it
};

// The tags that the view knows something of; any other has no trait.
const Row rows[] = {
    // Text and fonts.
    {GUMBO_TAG_B, Bold, "b"},
    {GUMBO_TAG_STRONG, Bold, "strong"},
    {GUMBO_TAG_I, Italic, "i"},
    {GUMBO_TAG_EM, Italic, "em"},
    {GUMBO_TAG_CITE, Italic, "cite"},
    {GUMBO_TAG_VAR, Italic, "i"},
    {GUMBO_TAG_DFN, Italic, "i"},
    {GUMBO_TAG_U, Underline, "u"},
    {GUMBO_TAG_INS, Underline, "u"},
    {GUMBO_TAG_S, Strike, "strike"},
    {GUMBO_TAG_STRIKE, Strike, "strike"},
    {GUMBO_TAG_DEL, Strike, "strike"},
    {GUMBO_TAG_TT, Mono, "tt"},
    {GUMBO_TAG_CODE, Mono, "code"},
    {GUMBO_TAG_KBD, Mono, "kbd"},
    {GUMBO_TAG_SAMP, Mono, "samp"},
    {GUMBO_TAG_BIG, OwnSize, "big"},
    {GUMBO_TAG_SMALL, OwnSize, "small"},
    {GUMBO_TAG_SUB, OwnSize, "sub"},
    {GUMBO_TAG_SUP, OwnSize, "sup"},
    {GUMBO_TAG_FONT, OwnSize, nullptr},
    // Blocks.
    {GUMBO_TAG_P, ViewBlock | Box | Spaced | KeepsName, "p"},
    {GUMBO_TAG_H1, Heading, "h1"},
    {GUMBO_TAG_H2, Heading, "h2"},
    {GUMBO_TAG_H3, Heading, "h3"},
    {GUMBO_TAG_H4, ItalicHeading, "h4"},
    {GUMBO_TAG_H5, Heading, "h5"},
    {GUMBO_TAG_H6, ItalicHeading, "h6"},
    {GUMBO_TAG_DIV, ViewBlock | Box | KeepsName, "div"},
    {GUMBO_TAG_CENTER, ViewBlock | Box | KeepsName, "center"},
    {GUMBO_TAG_PRE, Mono | ViewBlock | Box | Spaced, "pre"},
    {GUMBO_TAG_BLOCKQUOTE, ViewBlock | Box | Spaced | Indented, "blockquote"},
    {GUMBO_TAG_ADDRESS, Italic | Box | Spaced, "address"},
    {GUMBO_TAG_BR, ViewBlock, nullptr},
    {GUMBO_TAG_HR, ViewBlock, nullptr},
    // Lists.
    {GUMBO_TAG_UL, ViewBlock | Box | Spaced | Indented, nullptr},
    {GUMBO_TAG_OL, ViewBlock | Box | Spaced | Indented, nullptr},
    {GUMBO_TAG_DL, ViewBlock | Box | Spaced | Indented, "dl"},
    {GUMBO_TAG_LI, ViewBlock, nullptr},
    {GUMBO_TAG_DT, ViewBlock, "dt"},
    {GUMBO_TAG_DD, ViewBlock, nullptr},
    // Tables.
    {GUMBO_TAG_TABLE, ViewBlock, nullptr},
    {GUMBO_TAG_TR, ViewBlock, nullptr},
    {GUMBO_TAG_TD, ViewBlock, nullptr},
    {GUMBO_TAG_TH, Bold | ViewBlock, nullptr},
    // What a reader doesn't read, or the view can't show.
    {GUMBO_TAG_HEAD, NeverShown, nullptr},
    {GUMBO_TAG_SCRIPT, NeverShown, nullptr},
    {GUMBO_TAG_STYLE, NeverShown, nullptr},
    {GUMBO_TAG_TEMPLATE, NeverShown, nullptr},
    {GUMBO_TAG_TITLE, NeverShown, nullptr},
    {GUMBO_TAG_LINK, NeverShown, nullptr},
    {GUMBO_TAG_META, NeverShown, nullptr},
    {GUMBO_TAG_BASE, NeverShown, nullptr},
    {GUMBO_TAG_IFRAME, NeverShown, nullptr},
    {GUMBO_TAG_OBJECT, NeverShown, nullptr},
    {GUMBO_TAG_EMBED, NeverShown, nullptr},
    {GUMBO_TAG_VIDEO, NeverShown, nullptr},
    {GUMBO_TAG_AUDIO, NeverShown, nullptr},
    {GUMBO_TAG_CANVAS, NeverShown, nullptr},
    {GUMBO_TAG_INPUT, NeverShown, nullptr},
    {GUMBO_TAG_SELECT, NeverShown, nullptr},
    {GUMBO_TAG_TEXTAREA, NeverShown, nullptr},
    {GUMBO_TAG_BUTTON, NeverShown, nullptr},
    {GUMBO_TAG_PARAM, NeverShown, nullptr},
    {GUMBO_TAG_SOURCE, NeverShown, nullptr},
    {GUMBO_TAG_TRACK, NeverShown, nullptr},
    {GUMBO_TAG_COLGROUP, NeverShown, nullptr},
    {GUMBO_TAG_COL, NeverShown, nullptr},
    {GUMBO_TAG_FRAMESET, NeverShown, nullptr},
    {GUMBO_TAG_FRAME, NeverShown, nullptr},
    {GUMBO_TAG_NOFRAMES, NeverShown, nullptr},
    {GUMBO_TAG_DATALIST, NeverShown, nullptr},
    {GUMBO_TAG_RP, NeverShown, nullptr},
};

using Table = std::array<Row, GUMBO_TAG_LAST + 1>;

const Table& Rows()
{
    static const Table table = [] {
        Table byTag{};
        for (const Row& row : rows)
            byTag[row.tag] = row;
        return byTag;
    }();
    return table;
}

const Row* RowOf(GumboTag tag)
{
    return tag >= 0 && tag <= GUMBO_TAG_LAST ? &Rows()[tag] : nullptr;
}
}

bool TagTraits::Has(GumboTag tag, TagTrait trait)
{
    const Row* row = RowOf(tag);
    return row && (row->traits & static_cast<unsigned>(trait)) != 0;
}

bool TagTraits::LeftOut(GumboTag tag, bool styledPage)
{
    return Has(tag, TagTrait::NeverShown) && !(tag == GUMBO_TAG_BUTTON && styledPage);
}

const char* TagTraits::ViewName(GumboTag tag)
{
    const Row* row = RowOf(tag);
    return row ? row->viewName : nullptr;
}

bool TagTraits::StartsViewBlock(const std::string& markup)
{
    if (markup.size() < 2 || markup[0] != '<')
        return false;
    const std::size_t end = markup.find_first_of(" >", 1);
    const std::string name = markup.substr(1, end == std::string::npos ? end : end - 1);
    if (name == blockTagName)
        return true;
    // The writer writes the view's tags in lower case.
    const GumboTag tag = gumbo_tag_enum(name.c_str());
    return tag != GUMBO_TAG_UNKNOWN && gumbo_normalized_tagname(tag) == name &&
           Has(tag, TagTrait::ViewBlock);
}
