// The page writer's text and fonts: line breaks, FONT, the blocks of text
// the view knows, and the fonts of an element's style.

#include "page/HtmlTree.h"
#include "page/MarkupText.h"
#include "page/TagTraits.h"
#include "page/TypeTag.h"
#include "page/ViewMarkupParts.h"
#include "page/ViewMarkupWriter.h"
#include "page/WordBreakTag.h"

#include <string>
#include <string_view>

namespace
{
// The view's FONT sizes go in steps. A size at least this much larger than
// the outer one takes one step up or two, one at most this much of it one
// step down or two; nearer sizes keep the outer one, so that a page's small
// changes of size don't make the view's steps.
constexpr double oneStepLarger = 1.12;
constexpr double twoStepsLarger = 1.4;
constexpr double oneStepSmaller = 0.9;
constexpr double twoStepsSmaller = 0.7;

// The inline elements around a line break that are looked through for the
// end of its block: pages wrap the last break of a block in a few at most.
constexpr int endingLevels = 4;

bool IsSpaceOrComment(const GumboNode& node)
{
    return node.type == GUMBO_NODE_WHITESPACE || node.type == GUMBO_NODE_COMMENT;
}

// Where a line break stands in its block.
enum class BreakPlace
{
    InText, // a line follows it
    // It ends its block's last line, which a browser draws no line after.
    EndsText,
    // Alone in its block, which a browser draws one empty line of.
    Alone,
};

// Where a line break stands: at the end of its block when only white space
// and comments follow it to the end of the block, through at most
// endingLevels inline elements; alone there when nothing stands before it
// either. Each sibling looked at ends the look or is space, so that the look
// costs no more than the page's nodes.
BreakPlace PlaceInItsBlock(const GumboNode& lineBreak, const PageStyles& styles)
{
    const GumboNode* node = &lineBreak;
    bool before = false;
    for (int level = 0; level < endingLevels; ++level)
    {
        const GumboNode* parent = node->parent;
        if (!parent || parent->type != GUMBO_NODE_ELEMENT)
            return BreakPlace::InText;
        const unsigned at = static_cast<unsigned>(node->index_within_parent);
        for (unsigned i = at + 1; i < parent->v.element.children.length; ++i)
            if (!IsSpaceOrComment(*Child(*parent, i)))
                return BreakPlace::InText;
        for (unsigned i = at; i > 0 && !before; --i)
            before = !IsSpaceOrComment(*Child(*parent, i - 1));
        const ElementStyle* style = styles.Of(*parent);
        if (!style)
            return BreakPlace::InText;
        if (IsBlock(*style))
            return before ? BreakPlace::EndsText : BreakPlace::Alone;
        node = parent;
    }
    return BreakPlace::InText;
}

// The families of a TYPE's FACE for the style: none for typed text (TT,
// CODE) that asks for monospace first, the view's face of typed text being
// the system's monospace. Sans-serif is written, since a browser draws it in
// a face of its own (Arial's) rather than the system's.
std::string ViewFace(const ElementStyle& style)
{
    const std::string first = style.fontFamily.substr(0, style.fontFamily.find(','));
    return style.monospace && first == "monospace" ? std::string() : style.fontFamily;
}

// The FONT size step of a font of size pixels inside one of parentSize, or
// nullptr for none.
const char* FontSizeStep(int size, int parentSize)
{
    if (parentSize <= 0 || size <= 0)
        return nullptr;
    const double ratio = static_cast<double>(size) / parentSize;
    return ratio >= twoStepsLarger    ? "+2"
           : ratio >= oneStepLarger   ? "+1"
           : ratio <= twoStepsSmaller ? "-2"
           : ratio <= oneStepSmaller  ? "-1"
                                      : nullptr;
}

// Whether the style keeps its text's spaces and newlines but wraps its
// lines at the view's edge, as the view's PRE can't.
bool WrapsLines(const ElementStyle* style)
{
    return style && (style->whiteSpace == ElementStyle::WhiteSpace::PreWrap ||
                     style->whiteSpace == ElementStyle::WhiteSpace::PreLine);
}

// A browser's tab stops, every this many characters.
constexpr int tabColumns = 8;
// A space that the view keeps and breaks no line at: U+00A0 in UTF-8.
const char* const noBreakSpace = "\xC2\xA0";

// Where a run of white space stands in its text.
struct SpaceRun
{
    bool textStart = false;    // it starts the text, perhaps mid-line
    bool afterNewline = false; // it starts a line of the text
    bool beforeNewline = false;
    // Text ends before it on its line, without a space: the view keeps an
    // ordinary space there as a place to break.
    bool afterText = false;
};

// Appends a run of white space within one line, which starts at column
// (counted on past it), as the mode keeps it. A kept space is a no-break
// space, but for the last of a run where the line may wrap: an ordinary one,
// except at the start of a line, where the view would drop it.
void AppendSpaces(std::string& out, std::string_view run, std::size_t& column,
                  ElementStyle::WhiteSpace mode, SpaceRun where)
{
    using WhiteSpace = ElementStyle::WhiteSpace;
    if (mode == WhiteSpace::NoWrap || mode == WhiteSpace::PreLine)
    {
        // Collapsed to one, and to none around a kept newline.
        if (mode == WhiteSpace::PreLine && (where.afterNewline || where.beforeNewline))
            return;
        out += where.textStart || mode == WhiteSpace::PreLine ? " " : noBreakSpace;
        ++column;
        return;
    }
    std::size_t spaces = 0;
    for (const char c : run)
        spaces += c == '\t' ? tabColumns - (column + spaces) % tabColumns : 1;
    column += spaces;
    const bool breaks =
        mode == WhiteSpace::PreWrap && (!where.textStart || where.afterText) && !where.afterNewline;
    for (std::size_t i = 0; i < spaces; ++i)
        out += breaks && i + 1 == spaces ? " " : noBreakSpace;
}

}

void ViewMarkupWriter::OpenMark(Element& element)
{
    switch (element.tag)
    {
    case GUMBO_TAG_BR:
    {
        // The view's line break starts a line of its own even at the end of
        // a block, which a page that styles itself doesn't get; alone in
        // its block, it is the block's one line, which the view's exactly
        // spaced block would leave out as empty.
        const BreakPlace place = element.inPreformatted || !m_styles.Authored()
                                     ? BreakPlace::InText
                                     : PlaceInItsBlock(element.node, m_styles);
        element.open = place == BreakPlace::InText  ? "<br>"
                       : place == BreakPlace::Alone ? "&nbsp;"
                                                    : "";
        break;
    }
    case GUMBO_TAG_HR:
        for (const char* name : {"width", "size", "align", "noshade"})
            CopyAttribute(element.attributes, element.node, name);
        element.open = "<hr" + element.attributes + ">";
        // The view spaces a rule by a line above and below, which a page
        // that styles itself spaces by its margins.
        element.blockBox = true;
        element.ownSpacing = true;
        break;
    case GUMBO_TAG_Q:
        element.open = "\"";
        element.close = "\"";
        break;
    case GUMBO_TAG_WBR:
        // The view's markup had none until pages styled themselves.
        if (m_styles.Authored() && !element.inPreformatted)
            element.open = wordBreakTag;
        break;
    default:
        break;
    }
}

void ViewMarkupWriter::OpenFont(Element& element)
{
    for (const char* name : {"color", "size"})
        CopyAttribute(element.attributes, element.node, name);
    // The toolkit looks every new face up in the system's fonts, which
    // takes milliseconds and keeps memory each: past a few dozen faces a
    // page gets none of its own.
    if (const char* face = HtmlTree::Attribute(element.node, "face"))
        if (AdmitFace(face))
            AddAttribute(element.attributes, "face", face);
    element.TagPair("font", element.attributes);
}

bool ViewMarkupWriter::AdmitFace(const std::string& face)
{
    if (m_faces.count(face) || m_faces.size() < m_limits.faces)
    {
        m_faces.insert(face);
        return true;
    }
    Reached("the page names more than " + std::to_string(m_limits.faces) +
            " fonts; the rest are shown in the view's");
    return false;
}

void ViewMarkupWriter::OpenTextBlock(Element& element)
{
    const GumboTag tag = element.tag;
    element.blockBox = TagTraits::Has(tag, TagTrait::BlockBox);
    element.ownSpacing = TagTraits::Has(tag, TagTrait::OwnSpacing);
    if (TagTraits::Has(tag, TagTrait::KeepsName))
    {
        // Written with its own tag, or a BLOCK's, once its box is known.
        Align(element);
        return;
    }
    if (tag == GUMBO_TAG_PRE && !element.frame.preformatted &&
        (WrapsLines(element.style) || WrapsForRoom(element)))
    {
        // The view's PRE never wraps a line: a block of fixed type, spaced
        // as the view spaces a PRE, whose text keeps its spaces itself.
        element.TagPair("p");
        element.TagPair("tt");
        return;
    }
    element.frame.preformatted = element.frame.preformatted || tag == GUMBO_TAG_PRE;
    element.TagPair(TagTraits::ViewName(tag));
    // The view parses a PRE's content again on its own, and finds the
    // last of its outermost tags by walking them all: inside a FONT of
    // no attributes, which draws nothing, there is only one (a listing
    // of 50,000 tags took 3 s).
    if (tag == GUMBO_TAG_PRE)
        element.TagPair("font");
}

void ViewMarkupWriter::WriteStyleFonts(Element& element)
{
    const ElementStyle* style = element.style;
    const ElementStyle* parent = element.parentStyle;
    if (!style || !parent || !element.tags)
        return;
    const GumboTag tag = element.tag;
    auto gains = [&](bool own, bool parents, TagTrait trait) {
        return own && !parents && !TagTraits::Has(tag, trait);
    };
    if (gains(style->bold, parent->bold, TagTrait::Bold))
        element.Wrap("b");
    if (gains(style->italic, parent->italic, TagTrait::Italic))
        element.Wrap("i");
    if (gains(style->monospace, parent->monospace, TagTrait::Monospace))
        element.Wrap("tt");
    if (tag != GUMBO_TAG_A && gains(style->underline, parent->underline, TagTrait::Underline))
        element.Wrap("u");
    // The view's typed tags keep its own fixed font's size there too, which a
    // browser's smaller monospace only stands for.
    if (!m_styles.SetsType() && !TagTraits::Has(tag, TagTrait::SetsOwnSize) &&
        !TagTraits::Has(tag, TagTrait::Monospace))
        if (const char* step = FontSizeStep(style->fontSize, parent->fontSize))
            element.Wrap("font", std::string(" size=\"") + step + "\"");
    const std::string type = TypeAttributes(*style, parent, tag);
    if (!type.empty())
        element.Wrap(typeTagName, type);
    // A link that the page draws without an underline says so on its own
    // tag, which the view's parser reads (TypeParser): pages that set it
    // set it for every link, and a TYPE inside each would cost the view a
    // tag and two fonts a link.
    if (tag == GUMBO_TAG_A && HtmlTree::Attribute(element.node, "href") &&
        LosesUnderline(*style, parent) && !element.open.empty() && element.open.back() == '>')
        element.open.insert(element.open.size() - 1, " underline=\"0\"");
}

bool ViewMarkupWriter::LosesUnderline(const ElementStyle& style, const ElementStyle* parent)
{
    // The view underlines links and U's text itself; a decoration of their
    // own that has none takes it off, unless an outer one draws it across.
    return style.ownDecoration && !style.underline && !(parent && parent->underline);
}

std::string ViewMarkupWriter::TypeAttributes(const ElementStyle& style, const ElementStyle* parent,
                                             GumboTag tag)
{
    std::string attributes;
    if (m_styles.SetsType())
    {
        // The view's tags that set a size of their own (H1, SMALL) are given
        // theirs, and the body (which has no parent here) the page's base.
        if (!parent || style.fontSize != parent->fontSize ||
            TagTraits::Has(tag, TagTrait::SetsOwnSize))
            AddAttribute(attributes, "px", std::to_string(style.fontSize));
        // The view keeps a face for its typed text and one for the rest: a
        // parent of the other kind has set the other one.
        const std::string face = ViewFace(style);
        const bool sameKind = parent && parent->monospace == style.monospace;
        if ((sameKind ? ViewFace(*parent) : std::string()) != face && AdmitFace(face))
            AddAttribute(attributes, "face", face);
        if ((parent ? parent->lineHeight : 0) != style.lineHeight)
            AddAttribute(attributes, "lh", std::to_string(style.lineHeight));
    }
    // The view's own tags that draw bold or italic text (H1, B, EM), and
    // text inside such text, where the page's styles say otherwise.
    if (!style.bold && ((parent && parent->bold) || TagTraits::Has(tag, TagTrait::Bold)))
        AddAttribute(attributes, "bold", "0");
    if (!style.italic && ((parent && parent->italic) || TagTraits::Has(tag, TagTrait::Italic)))
        AddAttribute(attributes, "italic", "0");
    if (TagTraits::Has(tag, TagTrait::Underline) && LosesUnderline(style, parent))
        AddAttribute(attributes, "underline", "0");
    if (style.lineThrough && !(parent && parent->lineThrough) &&
        !TagTraits::Has(tag, TagTrait::LineThrough))
        AddAttribute(attributes, "strike", "1");
    return attributes;
}

void ViewMarkupWriter::WriteSpacedText(const GumboNode& node)
{
    using WhiteSpace = ElementStyle::WhiteSpace;
    const WhiteSpace mode = Top().whiteSpace;
    const bool keepsNewlines = mode != WhiteSpace::NoWrap;
    std::string_view text = node.v.text.text;
    // A newline that ends its block makes no empty line after it, in a
    // browser as here.
    const GumboNode* parent = node.parent;
    if (keepsNewlines && !text.empty() && text.back() == '\n' && parent &&
        parent->type == GUMBO_NODE_ELEMENT &&
        parent->v.element.children.data[parent->v.element.children.length - 1] == &node)
        text.remove_suffix(1);
    // A browser breaks a word only where its lines wrap.
    const bool breaksWords =
        Top().breaksAllWords ||
        (Top().breaksWords && (mode == WhiteSpace::PreWrap || mode == WhiteSpace::PreLine));
    std::string line;
    std::size_t column = 0;
    bool afterNewline = false;
    auto flush = [&] {
        m_out += m_run.BeforeText(line);
        m_out += line;
        line.clear();
    };
    for (std::size_t at = 0; at < text.size();)
    {
        const char c = text[at];
        const bool newline = c == '\n' && keepsNewlines;
        if (newline)
        {
            flush();
            m_out += "<br>";
            m_run.Break();
            column = 0;
            afterNewline = true;
            ++at;
            continue;
        }
        std::size_t end = at;
        if (IsHtmlSpace(c))
        {
            while (end < text.size() && IsHtmlSpace(text[end]) &&
                   !(text[end] == '\n' && keepsNewlines))
                ++end;
            const SpaceRun where{at == 0, afterNewline, end < text.size() && text[end] == '\n',
                                 at == 0 && !m_run.AfterSpace()};
            AppendSpaces(line, text.substr(at, end - at), column, mode, where);
        }
        else
        {
            while (end < text.size() && !IsHtmlSpace(text[end]))
                column += (static_cast<unsigned char>(text[end++]) & 0xC0) != 0x80;
            if (breaksWords)
                AppendBreakingWords(line, text.substr(at, end - at),
                                    at == 0 && !m_run.AfterSpace());
            else
                AppendEscaped(line, text.substr(at, end - at), false);
        }
        afterNewline = false;
        at = end;
    }
    flush();
}
