// The page's text read off its cells, and selections of it.

#include "frame/PageText.h"

#include <wx/dc.h>
#include <wx/html/htmlcell.h>

#include <algorithm>
#include <cwctype>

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
        m_words.push_back({word, font, m_text.size(), shown.size()});
        for (wchar_t c : shown)
            m_text += Searchable(c);
        previous = word;
    }
    m_lower.resize(m_text.size());
    std::transform(m_text.begin(), m_text.end(), m_lower.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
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
        if (word.cell->GetAbsPos().y >= y)
            return word.start;
    return m_text.size();
}

int PageText::ExtentBefore(const Word& word, std::size_t index, wxDC& dc) const
{
    if (index == 0)
        return 0;
    if (index >= word.length)
        return word.cell->GetWidth();
    // The font cell sets the DC's font as drawing the page does.
    if (word.font)
    {
        wxHtmlRenderingInfo info;
        const_cast<wxHtmlCell*>(word.font)->DrawInvisible(dc, 0, 0, info);
    }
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
