// The view's parser of its markup: the toolkit's own, with the type that
// TYPE tags set (TypeTag.h) and the view's zoom. The toolkit makes every
// font from a table of seven sizes in whole points, also for the tags inside
// a TYPE (B, I, TT, A, H1); this parser makes them at the TYPE's exact size
// instead, and every font at its size times the view's zoom, and gives the
// words inside a TYPE its line height.
#pragma once

#include <wx/html/winpars.h>

#include <map>
#include <tuple>

class TypeParser : public wxHtmlWinParser
{
public:
    explicit TypeParser(wxHtmlWindowInterface* window);

    // The factor that the view's text is drawn at against the sizes the
    // view starts with: 1 draws the toolkit's own fonts, 1.2 every font a
    // fifth larger. It holds from the next parse on.
    void SetZoom(double zoom) { m_zoom = zoom; }
    double Zoom() const { return m_zoom; }

    // What TYPE tags have set for the text being parsed.
    struct Type
    {
        double px = 0;      // the font's size in CSS pixels; 0: the view's step
        int step = 3;       // the view's size step where px was set
        int lineHeight = 0; // in the view's pixels; 0: the font's own
        bool strike = false;
    };
    const Type& CurrentType() const { return m_type; }
    void SetType(const Type& type) { m_type = type; }

    // The view's pixels of a length in CSS pixels, as the view is zoomed.
    double ViewPixels(double cssPixels) const;

    // Gives a cell of text of the current font the height of a browser's
    // normal lines of that font, where the system's differ and no line
    // height is set, as the words are given it.
    void FitToNormalLine(wxHtmlCell& cell) const;

    void InitParser(const wxString& source) override;
    wxFont* CreateCurrentFont() override;
    void AddText(const wxString& text) override;
    // Draws a link whose tag says UNDERLINE="0" without the underline that
    // the toolkit's handler of links gives it, and a PRE inside an
    // OverflowCell.
    void AddTag(const wxHtmlTag& tag) override;

private:
    // The toolkit's handler of PRE, its block opened inside an OverflowCell
    // and the text after it taken out again.
    void AddPreformatted(const wxHtmlTag& tag);
    // Reads the points of the toolkit's seven sizes off the plain fonts it
    // makes, since it keeps its table to itself.
    void ReadStepSizes();
    // The points of the font that the text being parsed is drawn in, as
    // TYPE tags and the zoom set them; 0 for the toolkit's own font.
    double ExactPoints() const;
    // Gives the words added to the container since after (all of them for
    // null) the line height.
    void StretchWords(wxHtmlContainerCell& container, const wxHtmlCell* after) const;
    // Gives the words added since after the height of a browser's normal
    // lines of the current font, where the system's differ.
    void FitWords(wxHtmlContainerCell& container, const wxHtmlCell* after) const;

    Type m_type;
    bool m_linkWithoutUnderline = false; // the link being opened says UNDERLINE="0"
    double m_zoom = 1;
    double m_stepSizes[7] = {}; // the points of the toolkit's seven sizes, unzoomed
    // The fonts made for this page, by bold, italic, underlined, fixed,
    // strike, face and points: the font cells copy them, so they need only
    // live through the page's parse.
    struct MadeFont
    {
        wxFont font;
        int normalLineHeight; // Platform::NormalLineHeight's, measured once
    };
    std::map<std::tuple<int, int, int, int, bool, wxString, int>, MadeFont> m_fonts;
    int m_normalLineHeight = 0; // of the font of a TYPE made last; 0: the view's own
};
