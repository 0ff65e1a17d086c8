// The word of a double-click and the start of a drag from the margin.

#include "frame/ReaderSelection.h"

#include <wx/dc.h>
#include <wx/html/htmlcell.h>

namespace
{
// The word as the cell draws it and counts selection positions in (a cell
// that keeps tabs draws the spaces they become).
struct DrawnWord : wxHtmlWordCell
{
    static const wxString& Of(const wxHtmlWordCell& cell) { return cell.*(&DrawnWord::m_Word); }
};

enum class CharKind
{
    Space,
    Letter,
    Mark
};

bool IsLetter(wxUniChar c)
{
    return wxIsalnum(c) || c == '_';
}

// What the character at i is to a double-click: an apostrophe inside a word
// ("don't") and a point or comma inside a number ("3.14") belong to it.
CharKind KindAt(const wxString& text, std::size_t i)
{
    const wxUniChar c = text[i];
    if (c == ' ' || c == 0xA0)
        return CharKind::Space;
    if (IsLetter(c))
        return CharKind::Letter;
    const bool inside = i > 0 && i + 1 < text.length();
    if (inside && (c == '\'' || c == 0x2019) && IsLetter(text[i - 1]) && IsLetter(text[i + 1]))
        return CharKind::Letter;
    if (inside && (c == '.' || c == ',') && wxIsdigit(text[i - 1]) && wxIsdigit(text[i + 1]))
        return CharKind::Letter;
    return CharKind::Mark;
}

// Sets the DC's font to the word's, as drawing the page up to it does.
void UseFontOf(const wxHtmlContainerCell* page, const wxHtmlCell* word, wxDC& dc)
{
    const wxHtmlCell* font = nullptr;
    for (wxHtmlTerminalCellsInterator cell(page->GetFirstTerminal(), page->GetLastTerminal());
         cell && *cell != word; ++cell)
        if (dynamic_cast<const wxHtmlFontCell*>(*cell))
            font = *cell;
    if (font)
    {
        wxHtmlRenderingInfo info;
        const_cast<wxHtmlCell*>(font)->DrawInvisible(dc, 0, 0, info);
    }
}

wxRect AreaOf(const wxHtmlCell* cell)
{
    return wxRect(cell->GetAbsPos(), wxSize(cell->GetWidth(), cell->GetHeight()));
}
}

wxHtmlSelection* ReaderSelection::WordAt(const wxHtmlContainerCell* page, const wxPoint& pos,
                                         wxDC& dc)
{
    const wxHtmlCell* cell = page ? page->FindCellByPos(pos.x, pos.y) : nullptr;
    if (!cell)
        return nullptr;
    auto* selection = new wxHtmlSelection;
    const auto* word = dynamic_cast<const wxHtmlWordCell*>(cell);
    const wxString& text = word ? DrawnWord::Of(*word) : wxString();
    if (text.empty())
    {
        selection->Set(cell, cell);
        return selection;
    }
    UseFontOf(page, word, dc);
    wxArrayInt ends;
    dc.GetPartialTextExtents(text, ends);
    const int x = pos.x - word->GetAbsPos().x;
    std::size_t at = 0;
    while (at + 1 < text.length() && at < ends.size() && x >= ends[at])
        ++at;
    const CharKind kind = KindAt(text, at);
    std::size_t from = at;
    std::size_t to = at + 1;
    if (kind != CharKind::Mark)
    {
        while (from > 0 && KindAt(text, from - 1) == kind)
            --from;
        while (to < text.length() && KindAt(text, to) == kind)
            ++to;
    }
    // Measured as whole texts, as the view draws the parts of a word, so
    // that a ligature doesn't shift them.
    const int fromExtent = from == 0 ? 0 : dc.GetTextExtent(text.Left(from)).x;
    const int toExtent = dc.GetTextExtent(text.Left(to)).x;
    const wxPoint origin = word->GetAbsPos();
    selection->Set(origin + wxPoint(fromExtent, 0), cell, origin + wxPoint(toExtent, 0), cell);
    selection->SetFromCharacterPos(static_cast<wxCoord>(from));
    selection->SetExtentBeforeSelection(static_cast<unsigned>(fromExtent));
    selection->SetToCharacterPos(static_cast<wxCoord>(to));
    selection->SetExtentBeforeSelectionEnd(static_cast<unsigned>(toExtent));
    return selection;
}

ReaderSelection::Start ReaderSelection::DragStart(const wxHtmlContainerCell* page,
                                                  const wxPoint& pos)
{
    const wxHtmlCell* lastOnLine = nullptr;
    const wxHtmlCell* nextBelow = nullptr;
    const wxHtmlCell* last = nullptr;
    if (!page)
        return {nullptr, pos};
    for (wxHtmlTerminalCellsInterator cell(page->GetFirstTerminal(), page->GetLastTerminal()); cell;
         ++cell)
    {
        if (cell->IsFormattingCell())
            continue;
        last = *cell;
        const wxRect area = AreaOf(*cell);
        if (area.GetTop() <= pos.y && pos.y <= area.GetBottom())
        {
            // The first cell of the line that reaches past pos: the line (or
            // the table cell's line, between columns) starts there.
            if (area.GetRight() >= pos.x)
                return {*cell, area.GetTopLeft()};
            lastOnLine = *cell;
        }
        else if (area.GetTop() > pos.y &&
                 (!nextBelow || area.GetTop() < AreaOf(nextBelow).GetTop()))
            nextBelow = *cell;
    }
    if (lastOnLine)
        return {lastOnLine, AreaOf(lastOnLine).GetTopRight() + wxPoint(1, 0)};
    if (nextBelow)
        return {nextBelow, AreaOf(nextBelow).GetTopLeft()};
    if (last)
        return {last, AreaOf(last).GetTopRight() + wxPoint(1, 0)};
    return {nullptr, pos};
}
