// The text of the laid-out page as the view shows it, word by word, with
// where each word is: what finding in the page searches, whatever way the
// page's source took to become cells.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class wxDC;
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
    // The same in lower case, character for character, for finding
    // regardless of case.
    const std::wstring& LowerText() const { return m_lower; }

    // A new selection of the characters [start, end) of the text, measured
    // in the fonts that the words are drawn in. Null for an empty range.
    wxHtmlSelection* Select(std::size_t start, std::size_t end, wxDC& dc) const;

    // The word that holds character offset (the one before it when the
    // offset is a line break), or null on a page without words.
    const wxHtmlCell* WordAt(std::size_t offset) const;

    // The offset of the first word whose top is at or below y, or the
    // text's end.
    std::size_t FirstOffsetFrom(int y) const;

private:
    struct Word
    {
        const wxHtmlWordCell* cell;
        // The font cell last drawn before the word, which sets its font.
        const wxHtmlCell* font;
        std::size_t start;
        std::size_t length;
    };

    std::size_t WordIndexAt(std::size_t offset) const;
    // Where in the word, in pixels from its left, character index begins.
    int ExtentBefore(const Word& word, std::size_t index, wxDC& dc) const;

    std::vector<Word> m_words;
    std::wstring m_text;
    std::wstring m_lower;
};
