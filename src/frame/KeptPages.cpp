// The view's kept pages, bounded, and the estimate of what a page holds.

#include "frame/KeptPages.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// What the allocator adds to each block it hands out (glibc's malloc and
// msvcrt's heap both keep a header and round up to 16 bytes).
constexpr std::size_t blockOverhead = 16;
// The cells of the view other than words and containers (fonts, colours,
// anchors, rules, our own markers) are small objects of a few members more
// than a cell's.
constexpr std::size_t otherCellBytes = 2 * sizeof(wxHtmlCell);
// A word of the page's text: where its cell, its font and its characters
// are.
constexpr std::size_t textWordBytes = 2 * sizeof(void*) + 2 * sizeof(std::size_t);
// A picture's bitmap holds four bytes a pixel.
constexpr std::size_t pixelBytes = 4;

// The heap block of a string's characters; short ones fit in the string.
std::size_t StringBytes(const wxString& text)
{
    constexpr std::size_t inPlace = 15 / sizeof(wxChar);
    return text.length() <= inPlace ? 0 : (text.length() + 1) * sizeof(wxChar) + blockOverhead;
}

std::size_t CellBytes(const wxHtmlCell& cell)
{
    std::size_t bytes = blockOverhead;
    if (dynamic_cast<const wxHtmlWordCell*>(&cell))
        bytes += sizeof(wxHtmlWordCell) + StringBytes(cell.ConvertToText(nullptr));
    else if (dynamic_cast<const wxHtmlContainerCell*>(&cell))
        bytes += sizeof(wxHtmlContainerCell);
    else
        bytes += otherCellBytes;
    // Every cell of a link holds a copy of it.
    if (const wxHtmlLinkInfo* link = cell.GetLink())
        bytes += blockOverhead + sizeof(wxHtmlLinkInfo) + StringBytes(link->GetHref()) +
                 StringBytes(link->GetTarget());
    return bytes;
}
}

std::size_t KeptPages::EstimatedBytes(const Page& page)
{
    if (!page.cells)
        return 0;
    // A picture's bitmap is at its own size, whatever size the page draws
    // it at, and the toolkit's cell of it hides it: what the page's budget
    // of pictures gave out tells it.
    std::size_t bytes = StringBytes(page.source) + std::size_t(page.picturePixels) * pixelBytes;
    // The text, and each word's entry in it, with the text's copy for
    // finding regardless of case.
    if (page.text)
        bytes += 2 * (page.text->Text().size() + 1) * sizeof(wchar_t);
    // Without recursion: containers nest as deep as the page's markup.
    std::vector<const wxHtmlCell*> pending{page.cells.get()};
    while (!pending.empty())
    {
        const wxHtmlCell* cell = pending.back();
        pending.pop_back();
        bytes += CellBytes(*cell);
        if (page.text && dynamic_cast<const wxHtmlWordCell*>(cell))
            bytes += textWordBytes;
        for (const wxHtmlCell* child = cell->GetFirstChild(); child; child = child->GetNext())
            pending.push_back(child);
    }
    return bytes;
}

void KeptPages::Keep(Page page)
{
    Drop(page.location);
    if (!page.cells)
        return;
    page.bytes = EstimatedBytes(page);
    m_bytes += page.bytes;
    m_pages.push_back(std::move(page));
    while (!m_pages.empty() && (m_pages.size() > maxPages || m_bytes > maxBytes))
    {
        m_bytes -= m_pages.front().bytes;
        m_pages.pop_front();
    }
}

bool KeptPages::Holds(const wxString& location) const
{
    return std::any_of(m_pages.begin(), m_pages.end(),
                       [&](const Page& page) { return page.location == location; });
}

KeptPages::Page KeptPages::Take(const wxString& location)
{
    const auto kept = std::find_if(m_pages.begin(), m_pages.end(),
                                   [&](const Page& page) { return page.location == location; });
    if (kept == m_pages.end())
        return {};
    Page page = std::move(*kept);
    m_pages.erase(kept);
    m_bytes -= page.bytes;
    return page;
}

void KeptPages::Drop(const wxString& location)
{
    Take(location);
}

void KeptPages::Clear()
{
    m_pages.clear();
    m_bytes = 0;
}
