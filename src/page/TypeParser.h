// The view's parser of its markup: the toolkit's own, with the type that
// TYPE tags set (TypeTag.h). The toolkit makes every font from a table of
// seven sizes, also for the tags inside a TYPE (B, I, TT, A, H1); this
// parser makes them at the TYPE's exact size instead, scaled as the view is
// zoomed, and gives the words inside a TYPE its line height.
#pragma once

#include <wx/html/winpars.h>

#include <map>
#include <tuple>

class TypeParser : public wxHtmlWinParser
{
public:
    // startingNormalSize: the points of the view's normal text before it is
    // zoomed, which a TYPE's 16 pixels are drawn as 12 points of.
    TypeParser(wxHtmlWindowInterface* window, int startingNormalSize);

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

    void InitParser(const wxString& source) override;
    wxFont* CreateCurrentFont() override;
    void AddText(const wxString& text) override;
    // Draws a link whose tag says UNDERLINE="0" without the underline that
    // the toolkit's handler of links gives it.
    void AddTag(const wxHtmlTag& tag) override;

private:
    // The view's zoom: its normal size against the size it starts with.
    double Zoom() const;
    // Gives the words added to the container since after (all of them for
    // null) the line height.
    void StretchWords(wxHtmlContainerCell& container, const wxHtmlCell* after) const;
    // Gives the words added since after the height of a browser's normal
    // lines of the current font, where the system's differ.
    void FitWords(wxHtmlContainerCell& container, const wxHtmlCell* after) const;

    Type m_type;
    bool m_linkWithoutUnderline = false; // the link being opened says UNDERLINE="0"
    double m_startingNormalSize;
    double m_stepSizes[7] = {}; // the points of the view's seven sizes, for this parse
    // The fonts made for this page, by bold, italic, underlined, fixed,
    // strike, face and size: the font cells copy them, so they need only
    // live through the page's parse.
    struct MadeFont
    {
        wxFont font;
        int normalLineHeight; // Platform::NormalLineHeight's, measured once
    };
    std::map<std::tuple<int, int, int, int, bool, wxString, int>, MadeFont> m_fonts;
    int m_normalLineHeight = 0; // of the font of a TYPE made last; 0: the view's own
};
