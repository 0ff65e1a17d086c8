// The view's cells on the current line that have no place to break between
// them, kept few. The view looks for the next place to break from every
// cell of a run, which grows with the square of the run's length: 30,000
// empty <b></b> between two words took 5 s, and so did 8000 pieces of one
// preformatted line.
#pragma once

#include <string>

class UnbrokenRun
{
public:
    // The cells after which a piece of text gets a space before it, and an
    // element or anchor with no such place is written without its tags.
    static constexpr int maxCells = 128;

    // A block begins or ends, a line break or a picture: the view may break.
    void Break();
    // Normal text about to be written, its spaces collapsed: a space to
    // write before it where the run is too long, else "".
    const char* BeforeText(const std::string& text);
    // Preformatted text written: the view breaks only at its newlines and
    // where it begins or ends with white space.
    void AfterPreformattedText(const char* text);
    // Whether an inline element or an anchor, `tags` tags of the view, may
    // be written; where a space makes a place to break, it is added to out.
    bool Admit(int tags, bool preformatted, std::string& out);
    // Tags written that weren't asked for, such as an element's end tags.
    void Add(int tags);
    // Whether the last text ended in white space, or none came since the
    // line began.
    bool AfterSpace() const { return m_afterSpace; }

private:
    int m_cells = 0;
    // Whether the last text ended in white space, or none came since the
    // block began: a space now would be collapsed and make no place.
    bool m_afterSpace = true;
};
