// The view's handler for the BLOCK tag: LEFT, RIGHT, TOP and BOTTOM in
// pixels, BGCOLOR and ALIGN, on a container of its own that holds the
// block's content in a second one, as BLOCKQUOTE's does, so that every
// paragraph inside keeps the indentation. A block drawn as a box (with
// BORDER, a BORDER and BORDERCOLOR of each side, WIDTH or MAXWIDTH) has a
// box cell between the two, with its padding (PADTOP, PADRIGHT, PADBOTTOM,
// PADLEFT), its sizing (SIZING="border") and place (PLACE), and the
// background.
// With SPACING="exact", TOP and BOTTOM are all the space above and below
// the content: what the view's own tags inside would space at its edges is
// left out.

#include "page/BlockTag.h"

#include "page/BlockBoxCell.h"
#include "page/ViewMetrics.h"

#include <wx/html/forcelnk.h>
#include <wx/html/m_templ.h>

#include <typeinfo>

const char* const blockTagName = "block";

std::string BlockTagOpening(const std::string& attributes)
{
    return std::string("<") + blockTagName + attributes + ">";
}

std::string BlockTagEnd()
{
    return std::string("</") + blockTagName + ">";
}

namespace
{
int ScaledParam(const wxHtmlTag& tag, const char* name, double scale)
{
    int pixels = 0;
    if (!tag.GetParamAsInt(name, &pixels) || pixels <= 0)
        return 0;
    return static_cast<int>(pixels * scale);
}

constexpr int hundredthsPerPercent = 100;

// A WIDTH or MAXWIDTH: pixels, or a percentage with decimals.
BlockBoxCell::Measure MeasureParam(const wxHtmlTag& tag, const char* name, double scale)
{
    BlockBoxCell::Measure measure;
    wxString value;
    if (!tag.GetParamAsString(name, &value))
        return measure;
    double number = 0;
    const bool percent = value.EndsWith("%", &value);
    if (!value.ToCDouble(&number) || number < 0 || number > maxLengthPx)
        return measure;
    measure.percent = percent;
    measure.value = static_cast<int>(percent ? number * hundredthsPerPercent : number * scale);
    return measure;
}

bool DrawsBox(const wxHtmlTag& tag)
{
    for (const char* name :
         {"BORDER", "BORDERTOP", "BORDERRIGHT", "BORDERBOTTOM", "BORDERLEFT", "WIDTH", "MAXWIDTH"})
        if (tag.HasParam(name))
            return true;
    return false;
}

// Opens the box cell of a block drawn as a box, inside the current
// container.
BlockBoxCell* OpenBox(const wxHtmlTag& tag, wxHtmlWinParser& parser)
{
    const double scale = parser.GetPixelScale();
    auto* box = new BlockBoxCell(parser.GetContainer());
    parser.SetContainer(box);
    box->SetAlignHor(parser.GetAlign());
    using Side = BlockBoxCell::Side;
    const struct
    {
        Side side;
        const char* border;
        const char* colour;
        const char* padding;
    } sides[] = {{Side::Top, "BORDERTOP", "BORDERTOPCOLOR", "PADTOP"},
                 {Side::Right, "BORDERRIGHT", "BORDERRIGHTCOLOR", "PADRIGHT"},
                 {Side::Bottom, "BORDERBOTTOM", "BORDERBOTTOMCOLOR", "PADBOTTOM"},
                 {Side::Left, "BORDERLEFT", "BORDERLEFTCOLOR", "PADLEFT"}};
    const int allSides = ScaledParam(tag, "BORDER", scale);
    wxColour allColour;
    tag.GetParamAsColour("BORDERCOLOR", &allColour);
    for (const auto& side : sides)
    {
        wxColour colour = allColour;
        tag.GetParamAsColour(side.colour, &colour);
        const int width =
            tag.HasParam(side.border) ? ScaledParam(tag, side.border, scale) : allSides;
        if (width > 0 && colour.IsOk())
            box->SetBorder(side.side, width, colour);
        box->SetPadding(side.side, ScaledParam(tag, side.padding, scale));
    }
    wxString place;
    tag.GetParamAsString("PLACE", &place);
    box->SetMeasure(MeasureParam(tag, "WIDTH", scale), MeasureParam(tag, "MAXWIDTH", scale),
                    tag.GetParam("SIZING").IsSameAs("border", false),
                    place.IsSameAs("center", false)  ? BlockBoxCell::Place::Centre
                    : place.IsSameAs("right", false) ? BlockBoxCell::Place::Right
                                                     : BlockBoxCell::Place::Left);
    return box;
}

// Whether the container holds no more than fonts and colours.
bool HoldsNothing(const wxHtmlContainerCell& container)
{
    for (const wxHtmlCell* cell = container.GetFirstChild(); cell; cell = cell->GetNext())
        if (!cell->IsTerminalCell() || !cell->IsFormattingCell())
            return false;
    return true;
}

// A container that a tag of the view spaced, as opposed to a table's, or a
// BLOCK's, which spaces itself.
wxHtmlContainerCell* SpacedContainer(wxHtmlCell* cell)
{
    if (!cell || cell->IsTerminalCell() || typeid(*cell) != typeid(wxHtmlContainerCell) ||
        cell->GetId() == blockTagName)
        return nullptr;
    return static_cast<wxHtmlContainerCell*>(cell);
}

// Leaves out the space above the first line inside block, and that of the
// empty containers before it, which hold no line: the view gives one the
// height of a line after a DIV, even when it holds only an anchor.
void LeaveOutTopSpacing(wxHtmlContainerCell& block)
{
    wxHtmlCell* cell = block.GetFirstChild();
    while (cell)
    {
        if (cell->IsTerminalCell())
        {
            if (!cell->IsFormattingCell())
                return;
            cell = cell->GetNext();
            continue;
        }
        wxHtmlContainerCell* container = SpacedContainer(cell);
        if (!container)
            return;
        if (HoldsNothing(*container))
        {
            container->SetIndent(0, wxHTML_INDENT_VERTICAL);
            container->SetMinHeight(0);
            cell = cell->GetNext();
            continue;
        }
        container->SetIndent(0, wxHTML_INDENT_TOP);
        cell = container->GetFirstChild();
    }
}

// Leaves out the space below the last line inside block, and that of the
// empty containers after it, which hold no line: the view makes one after
// a line break, or a DIV, that a browser doesn't draw at a block's end.
void LeaveOutBottomSpacing(wxHtmlContainerCell& block)
{
    wxHtmlContainerCell* container = &block;
    while (container)
    {
        // The last cell that holds something: text, or a container of it.
        wxHtmlCell* last = nullptr;
        for (wxHtmlCell* cell = container->GetFirstChild(); cell; cell = cell->GetNext())
            if (cell->IsTerminalCell()
                    ? !cell->IsFormattingCell()
                    : !SpacedContainer(cell) || !HoldsNothing(*SpacedContainer(cell)))
                last = cell;
        for (wxHtmlCell* cell = last ? last->GetNext() : container->GetFirstChild(); cell;
             cell = cell->GetNext())
            if (wxHtmlContainerCell* empty = SpacedContainer(cell))
            {
                empty->SetIndent(0, wxHTML_INDENT_VERTICAL);
                empty->SetMinHeight(0);
            }
        container = SpacedContainer(last);
        if (container)
            container->SetIndent(0, wxHTML_INDENT_BOTTOM);
    }
}
}

TAG_HANDLER_BEGIN(BLOCK, "BLOCK")
TAG_HANDLER_CONSTR(BLOCK) {}

// Sets the background that the text from here on is drawn on.
void SetTextBackground(const wxColour& colour, int mode)
{
    m_WParser->SetActualBackgroundColor(colour);
    m_WParser->SetActualBackgroundMode(mode);
    m_WParser->GetContainer()->InsertCell(new wxHtmlColourCell(
        colour, mode == wxBRUSHSTYLE_TRANSPARENT ? wxHTML_CLR_TRANSPARENT_BACKGROUND
                                                 : wxHTML_CLR_BACKGROUND));
}

TAG_HANDLER_PROC(tag)
{
    // An empty container is used as it is, so that a block that opens a
    // DD keeps the DD's indentation.
    wxHtmlContainerCell* outer = m_WParser->GetContainer();
    if (outer->GetFirstChild())
    {
        m_WParser->CloseContainer();
        outer = m_WParser->OpenContainer();
    }
    const bool exact = tag.GetParam("SPACING").IsSameAs("exact", false);
    // A line break or a DIV before gave the container the height of a
    // line, which an exactly spaced block holds only with its content.
    if (exact)
        outer->SetMinHeight(0);
    outer->SetId(blockTagName);
    const double scale = m_WParser->GetPixelScale();
    const struct
    {
        const char* name;
        int what;
    } sides[] = {{"LEFT", wxHTML_INDENT_LEFT},
                 {"RIGHT", wxHTML_INDENT_RIGHT},
                 {"TOP", wxHTML_INDENT_TOP},
                 {"BOTTOM", wxHTML_INDENT_BOTTOM}};
    for (const auto& side : sides)
        if (const int pixels = ScaledParam(tag, side.name, scale))
            outer->SetIndent(pixels, side.what);
    BlockBoxCell* box = DrawsBox(tag) ? OpenBox(tag, *m_WParser) : nullptr;
    wxColour background;
    if (tag.GetParamAsColour("BGCOLOR", &background))
    {
        if (box)
            box->SetBoxBackground(background);
        else
            outer->SetBackgroundColour(background);
    }
    const int oldAlign = m_WParser->GetAlign();
    if (tag.HasParam("ALIGN"))
    {
        outer->SetAlign(tag);
        m_WParser->SetAlign(outer->GetAlignHor());
    }

    // Text inside a block with a background of its own is drawn over that
    // background, not in the boxes of the colour of a cell around it, which
    // the view would paint behind every word.
    const int oldBackgroundMode = m_WParser->GetActualBackgroundMode();
    const wxColour oldBackground = m_WParser->GetActualBackgroundColor();
    const bool overOwnBackground =
        background.IsOk() && oldBackgroundMode != wxBRUSHSTYLE_TRANSPARENT;
    if (overOwnBackground)
        SetTextBackground(background, wxBRUSHSTYLE_TRANSPARENT);
    m_WParser->OpenContainer();
    ParseInner(tag);
    m_WParser->CloseContainer();
    if (overOwnBackground)
        SetTextBackground(oldBackground, oldBackgroundMode);
    if (exact)
    {
        // The content's edges, inside the box where there is one.
        wxHtmlContainerCell& content = box ? *static_cast<wxHtmlContainerCell*>(box) : *outer;
        LeaveOutTopSpacing(content);
        LeaveOutBottomSpacing(content);
    }
    if (box)
        m_WParser->CloseContainer();
    m_WParser->SetAlign(oldAlign);
    m_WParser->CloseContainer();
    m_WParser->OpenContainer()->SetAlignHor(oldAlign);
    return true;
}
TAG_HANDLER_END(BLOCK)

TAGS_MODULE_BEGIN(FolioboxBlock)
TAGS_MODULE_ADD(BLOCK)
TAGS_MODULE_END(FolioboxBlock)
