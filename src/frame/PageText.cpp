// The page's text read off its cells, and selections of it.

#include "frame/PageText.h"

#include <wx/dc.h>
#include <wx/html/htmlcell.h>

#include <algorithm>
#include <limits>

namespace
{
// The word as the cell draws it. A cell that keeps tabs gives them as its
// text, but draws (and counts selection positions in) the spaces they
// become, so the drawn word is the one to search.
struct ShownWord : wxHtmlWordCell
{
    static const wxString& Of(const wxHtmlWordCell& cell) { return cell.*(&ShownWord::m_Word); }
};

wchar_t Searchable(wchar_t c)
{
    return c == 0xA0 ? L' ' : c;
}
}

PageText::PageText(const wxHtmlContainerCell* page)
{
    if (!page)
        return;
    const wxHtmlCell* font = nullptr;
    const wxHtmlCell* previous = nullptr;
    const wxHtmlCell* parent = nullptr;
    wxPoint parentAt;
    for (wxHtmlTerminalCellsInterator cell(page->GetFirstTerminal(), page->GetLastTerminal()); cell;
         ++cell)
    {
        if (dynamic_cast<const wxHtmlFontCell*>(*cell))
        {
            font = *cell;
            continue;
        }
        const auto* word = dynamic_cast<const wxHtmlWordCell*>(*cell);
        if (!word)
            continue;
        // A new block, as the view's own copy of a selection marks it.
        if (previous && previous->GetParent() != word->GetParent())
            m_text += L'\n';
        const std::wstring shown = ShownWord::Of(*word).ToStdWstring();
        // The words of a block share their parent, whose place is found once.
        if (word->GetParent() != parent)
        {
            parent = word->GetParent();
            parentAt = parent ? parent->GetAbsPos() : wxPoint();
        }
        const int top = parentAt.y + word->GetPosY();
        m_words.push_back({word, font, m_text.size(), shown.size(), top, top + word->GetHeight()});
        for (wchar_t c : shown)
            m_text += Searchable(c);
        previous = word;
    }
    m_folded = FoldedText(m_text);
    IndexHeights();
}

void PageText::IndexHeights()
{
    m_bottomSoFar.resize(m_words.size());
    m_topFromHere.resize(m_words.size());
    int lowest = 0;
    for (std::size_t i = 0; i < m_words.size(); ++i)
        m_bottomSoFar[i] = lowest = std::max(lowest, m_words[i].bottom);
    int highest = std::numeric_limits<int>::max();
    for (std::size_t i = m_words.size(); i-- > 0;)
        m_topFromHere[i] = highest = std::min(highest, m_words[i].top);
}

std::pair<std::size_t, std::size_t> PageText::RangeShownIn(int top, int bottom) const
{
    // From the first word that reaches below top to the last word after
    // which nothing starts above bottom.
    const auto first = std::upper_bound(m_bottomSoFar.begin(), m_bottomSoFar.end(), top);
    const auto after = std::lower_bound(m_topFromHere.begin(), m_topFromHere.end(), bottom);
    const auto from = static_cast<std::size_t>(first - m_bottomSoFar.begin());
    const auto to = static_cast<std::size_t>(after - m_topFromHere.begin());
    if (from >= to)
        return {0, 0};
    return {m_words[from].start, m_words[to - 1].start + m_words[to - 1].length};
}

bool PageText::ShownIn(std::size_t offset, int top, int bottom) const
{
    if (m_words.empty())
        return false;
    const Word& word = m_words[WordIndexAt(offset)];
    return word.bottom > top && word.top < bottom;
}

std::size_t PageText::WordIndexAt(std::size_t offset) const
{
    const auto after = std::upper_bound(m_words.begin(), m_words.end(), offset,
                                        [](std::size_t at, const Word& w) { return at < w.start; });
    return after == m_words.begin() ? 0 : static_cast<std::size_t>(after - m_words.begin()) - 1;
}

const wxHtmlCell* PageText::WordAt(std::size_t offset) const
{
    return m_words.empty() ? nullptr : m_words[WordIndexAt(offset)].cell;
}

std::size_t PageText::FirstOffsetFrom(int y) const
{
    for (const Word& word : m_words)
        if (word.top >= y)
            return word.start;
    return m_text.size();
}

void PageText::SetFont(const Word& word, wxDC& dc) const
{
    // The font cell sets the DC's font as drawing the page does.
    if (word.font)
    {
        wxHtmlRenderingInfo info;
        const_cast<wxHtmlCell*>(word.font)->DrawInvisible(dc, 0, 0, info);
    }
}

int PageText::ExtentBefore(const Word& word, std::size_t index, wxDC& dc) const
{
    if (index == 0)
        return 0;
    if (index >= word.length)
        return word.cell->GetWidth();
    SetFont(word, dc);
    // The width of the text before the character, measured as a whole: the
    // widths of each character's end that the DC also gives go wrong after a
    // ligature ("fi"), and the view draws the parts of a word as whole texts.
    return dc.GetTextExtent(ShownWord::Of(*word.cell).Left(index)).x;
}

wxHtmlSelection* PageText::Select(std::size_t start, std::size_t end, wxDC& dc) const
{
    if (m_words.empty() || start >= end)
        return nullptr;
    const Word& first = m_words[WordIndexAt(start)];
    const Word& last = m_words[WordIndexAt(end - 1)];
    const std::size_t from = std::min(start - first.start, first.length);
    const std::size_t to = std::min(end - last.start, last.length);
    const int fromExtent = ExtentBefore(first, from, dc);
    const int toExtent = ExtentBefore(last, to, dc);

    // The positions in characters and pixels are set here rather than left
    // to the first drawing, so that a copy made at once has the exact text.
    auto* selection = new wxHtmlSelection;
    selection->Set(first.cell->GetAbsPos() + wxPoint(fromExtent, 0), first.cell,
                   last.cell->GetAbsPos() + wxPoint(toExtent, 0), last.cell);
    selection->SetFromCharacterPos(static_cast<wxCoord>(from));
    selection->SetExtentBeforeSelection(static_cast<unsigned>(fromExtent));
    selection->SetToCharacterPos(static_cast<wxCoord>(to));
    selection->SetExtentBeforeSelectionEnd(static_cast<unsigned>(toExtent));
    return selection;
}

void PageText::ForEachPiece(std::size_t start, std::size_t end, wxDC& dc,
                            const PieceDrawing& draw) const
{
    if (m_words.empty() || start >= end)
        return;
    for (std::size_t i = WordIndexAt(start); i < m_words.size() && m_words[i].start < end; ++i)
    {
        const Word& word = m_words[i];
        const std::size_t from = start > word.start ? start - word.start : 0;
        const std::size_t to = std::min(end - word.start, word.length);
        if (from >= to)
            continue;
        const int left = ExtentBefore(word, from, dc);
        const int right = ExtentBefore(word, to, dc);
        SetFont(word, dc);
        const wxPoint at(word.cell->GetAbsPos().x + left, word.top);
        draw(at, ShownWord::Of(*word.cell).Mid(from, to - from), right - left,
             word.bottom - word.top);
    }
}
