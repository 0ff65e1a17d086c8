// The text of the laid-out page as the view shows it, word by word, with
// where each word is: what finding in the page searches, whatever way the
// page's source took to become cells.
#pragma once

#include "page/FoldedText.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class wxDC;
class wxPoint;
class wxString;
class wxHtmlCell;
class wxHtmlContainerCell;
class wxHtmlSelection;
class wxHtmlWordCell;

class PageText
{
public:
    explicit PageText(const wxHtmlContainerCell* page);

    // The shown words in page order, with the spaces they are shown with
    // and a line break between blocks; no-break spaces read as spaces.
    const std::wstring& Text() const { return m_text; }
    // The same folded, for finding regardless of case and accents.
    const FoldedText& Folded() const { return m_folded; }

    // A new selection of the characters [start, end) of the text, measured
    // in the fonts that the words are drawn in. Null for an empty range.
    wxHtmlSelection* Select(std::size_t start, std::size_t end, wxDC& dc) const;

    // The word that holds character offset (the one before it when the
    // offset is a line break), or null on a page without words.
    const wxHtmlCell* WordAt(std::size_t offset) const;

    // The offset of the first word whose top is at or below y, or the
    // text's end.
    std::size_t FirstOffsetFrom(int y) const;

    // The characters [start, end) of the text that hold every word with a
    // part between the heights top and bottom of the page (and maybe more,
    // where the words of a float or a table cell lie out of order).
    std::pair<std::size_t, std::size_t> RangeShownIn(int top, int bottom) const;
    // Whether the word at offset has a part between the heights top and
    // bottom.
    bool ShownIn(std::size_t offset, int top, int bottom) const;

    // Calls draw for the part of each word in the characters [start, end):
    // where its text begins on the page, the text, and its width and height,
    // with the DC's font set to the word's.
    using PieceDrawing =
        std::function<void(const wxPoint& at, const wxString& text, int width, int height)>;
    void ForEachPiece(std::size_t start, std::size_t end, wxDC& dc, const PieceDrawing& draw) const;

private:
    struct Word
    {
        const wxHtmlWordCell* cell;
        // The font cell last drawn before the word, which sets its font.
        const wxHtmlCell* font;
        std::size_t start;
        std::size_t length;
        // Where it is on the page, from the top.
        int top;
        int bottom;
    };

    std::size_t WordIndexAt(std::size_t offset) const;
    // Where in the word, in pixels from its left, character index begins.
    int ExtentBefore(const Word& word, std::size_t index, wxDC& dc) const;

    void SetFont(const Word& word, wxDC& dc) const;
    void IndexHeights();

    std::vector<Word> m_words;
    std::wstring m_text;
    FoldedText m_folded;
    // The lowest bottom of the words up to each, and the highest top of the
    // words from each on: both in order, so that the words shown in a band
    // of the page are found by halving.
    std::vector<int> m_bottomSoFar;
    std::vector<int> m_topFromHere;
};
