// Every match of the find field's text in the page, which of them is the
// current one, and their marks, drawn over the page in colours of their own
// that read on any page, whatever has the focus.
#pragma once

#include "frame/PageText.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class wxColour;
class wxDC;
class wxRect;

class FindMarks
{
public:
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    // Finds every match of text, folded, in the page; the current match is
    // none. Typing a further key keeps to the matches of the shorter text.
    void Search(const PageText& page, const std::wstring& text);
    // Forgets the matches, as for another page or a text not there.
    void Clear();

    std::size_t Count() const { return m_starts.size(); }
    bool Empty() const { return m_starts.empty(); }
    // The characters [start, end) of the page's text that match index shows.
    std::pair<std::size_t, std::size_t> Match(std::size_t index) const;
    // The first match that starts at offset of the text or after it; Count()
    // when there is none.
    std::size_t FirstFrom(std::size_t offset) const;

    void SetCurrent(std::size_t index) { m_current = index; }
    std::size_t Current() const { return m_current; }

    // The colours under every match and under the current one.
    static wxColour MatchColour();
    static wxColour CurrentColour();

    // Draws the marks of the matches that lie in area, a part of the page.
    void Draw(wxDC& dc, const wxRect& area) const;

private:
    const PageText* m_page = nullptr;
    std::u32string m_folded;
    // The matches' starts in the folded text, in order; each as long as the
    // folded text found.
    std::vector<std::size_t> m_starts;
    std::size_t m_current = none;
};
