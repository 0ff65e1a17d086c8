// Finding every match in the folded text, and drawing their marks.

#include "frame/FindMarks.h"

#include <wx/dc.h>
#include <wx/gdicmn.h>

#include <algorithm>

namespace
{
// A light yellow under every match and an orange under the current one, with
// the text in black on both: black reads on either whatever the page's own
// colours, and the two differ in hue as well as in lightness.
const wxColour matchColour(255, 236, 96);
const wxColour currentColour(255, 150, 40);
const wxColour markedTextColour(0, 0, 0);
}

wxColour FindMarks::MatchColour()
{
    return matchColour;
}

wxColour FindMarks::CurrentColour()
{
    return currentColour;
}

void FindMarks::Clear()
{
    m_page = nullptr;
    m_folded.clear();
    m_starts.clear();
    m_current = none;
}

void FindMarks::Search(const PageText& page, const std::wstring& text)
{
    const std::u32string folded = FoldedText::Fold(text);
    const FoldedText& haystack = page.Folded();
    m_current = none;
    if (folded.empty())
    {
        Clear();
        return;
    }
    // A longer text's matches are among the shorter one's: each is checked
    // again, which costs the matches rather than the page. Not when the
    // longer one goes on with a mark: the shorter one's matches left out
    // those followed by a mark, which the longer one may match.
    if (m_page == &page && !m_folded.empty() && folded.size() > m_folded.size() &&
        folded.compare(0, m_folded.size(), m_folded) == 0 &&
        !FoldedText::IsMark(folded[m_folded.size()]))
    {
        const auto gone = std::remove_if(m_starts.begin(), m_starts.end(), [&](std::size_t at) {
            return !haystack.MatchesAt(folded, at);
        });
        m_starts.erase(gone, m_starts.end());
    }
    else
    {
        m_starts.clear();
        for (std::size_t at = haystack.Find(folded); at != std::u32string::npos;
             at = haystack.Find(folded, at + 1))
            m_starts.push_back(at);
    }
    m_page = &page;
    m_folded = folded;
}

std::pair<std::size_t, std::size_t> FindMarks::Match(std::size_t index) const
{
    return m_page->Folded().Source(m_starts[index], m_starts[index] + m_folded.size());
}

std::size_t FindMarks::FirstFrom(std::size_t offset) const
{
    if (!m_page)
        return 0;
    const std::size_t folded = m_page->Folded().FoldedOffset(offset);
    return static_cast<std::size_t>(std::lower_bound(m_starts.begin(), m_starts.end(), folded) -
                                    m_starts.begin());
}

void FindMarks::Draw(wxDC& dc, const wxRect& area) const
{
    if (!m_page || m_starts.empty())
        return;
    const int top = area.GetTop();
    const int bottom = area.GetBottom() + 1;
    // Only the matches among the words shown in the area: the cost of a
    // drawing is what it shows, however many matches the page has.
    const auto [from, to] = m_page->RangeShownIn(top, bottom);
    const std::size_t foldedFrom = m_page->Folded().FoldedOffset(from);
    const std::size_t foldedTo = m_page->Folded().FoldedOffset(to);
    auto match = std::lower_bound(m_starts.begin(), m_starts.end(),
                                  foldedFrom > m_folded.size() ? foldedFrom - m_folded.size() : 0);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetTextForeground(markedTextColour);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (; match != m_starts.end() && *match < foldedTo; ++match)
    {
        const std::size_t index = static_cast<std::size_t>(match - m_starts.begin());
        const auto [start, end] = Match(index);
        if (!m_page->ShownIn(start, top, bottom) && !m_page->ShownIn(end - 1, top, bottom))
            continue;
        dc.SetBrush(wxBrush(index == m_current ? currentColour : matchColour));
        m_page->ForEachPiece(start, end, dc,
                             [&](const wxPoint& at, const wxString& text, int width, int height) {
                                 dc.DrawRectangle(at, wxSize(width, height));
                                 dc.DrawText(text, at);
                             });
    }
}
