// How well each word of the page shown stands out from what is painted under
// it, read off the pixels the view draws, so that it holds whatever cells
// draw the page's colours and backgrounds.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class wxHtmlWindow;

class PaintedContrast
{
public:
    // A word as drawn: where it is on the page, the colour that covers most
    // of its box (what is painted under it) and the colour that stands out
    // most from that one (its ink), and the contrast ratio of the two.
    struct Word
    {
        wxString text;
        wxRect box;
        wxColour background;
        wxColour ink;
        double ratio;
    };

    // Below this contrast ratio a word can't be told from what is under it:
    // 1.5 is less than light grey (#cccccc) on white, a third of what WCAG
    // asks of large text (3).
    static constexpr double invisibleRatio = 1.5;

    // The page is drawn at most this wide: its bitmap stays below 100 MB.
    static constexpr int widestPage = 8192;

    // Draws the whole page shown, in strips as the view paints it, and
    // returns every word (the view's word cells holding a letter or a digit),
    // in page order; of a page wider than widestPage, the words of its left
    // part.
    static std::vector<Word> Measure(wxHtmlWindow* view);

    // The words of Measure whose ratio is below the threshold.
    static std::vector<Word> Below(const std::vector<Word>& words, double threshold);

    // WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black
    // on white).
    static double Ratio(const wxColour& one, const wxColour& other);
};
