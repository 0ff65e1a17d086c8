// The toolkit's HTML view, keeping the laid-out pages it leaves (KeptPages)
// so that going back, forward or along a link to one of them shows it again
// at once, neither read, prepared, parsed nor laid out again unless the
// view's width changed. The toolkit's own loading still runs for a kept
// page, on a stand-in file (KeptPageFSHandler): its history, status
// messages, title and scrolling stay as for any page.
#pragma once

#include "frame/KeptPages.h"

#include <wx/html/htmlwin.h>

#include <cstdint>
#include <memory>

class KeepingHtmlWindow : public wxHtmlWindow
{
public:
    KeepingHtmlWindow();

    bool LoadPage(const wxString& location) override;
    // Keeps the page shown before the view shows another.
    bool SetPage(const wxString& source) override;
    // Opens the stand-in of a kept page in place of the page.
    wxHtmlOpeningStatus OnOpeningURL(wxHtmlURLType type, const wxString& url,
                                     wxString* redirect) const override;
    void SetHTMLBackgroundImage(const wxBitmapBundle& image) override;

    const KeptPages& Kept() const { return m_kept; }

    // Keeps the text that the view read off the page shown, to be kept with
    // the page when the view leaves it.
    void KeepShownText(std::unique_ptr<PageText> text);
    // The text of the page shown as it was kept, if it was: after a load,
    // that of a kept page shown again, or of the page still shown.
    std::unique_ptr<PageText> TakeShownText();

    // Drops the kept pages, laid out in fonts that are about to change, and
    // gives the parser the markup of the page shown, which the toolkit
    // parses again in the new fonts. Called before the fonts change.
    void ForgetLayouts();

private:
    // The kept page that location (as the view's file system resolves it
    // from the page shown) names, without its anchor, or an empty string.
    wxString KeptLocationOf(const wxString& location) const;
    void KeepShownPage();
    void ShowKept(KeptPages::Page page);
    void OnDPIChanged(wxDPIChangedEvent& event);

    KeptPages m_kept;
    // The kept page that the load under way shows, and its anchor.
    wxString m_arriving;
    wxString m_arrivingAnchor;
    // The location of the page shown, which the toolkit forgets when it
    // goes forward in its history.
    wxString m_shownLocation;
    // The markup of the page shown when it came from the kept pages (the
    // parser then holds none), and the background picture its BODY set.
    wxString m_shownSource;
    std::unique_ptr<PageText> m_shownText;
    wxBitmapBundle m_backgroundImage;
    // The pixels of the pictures that the page shown holds.
    std::uint64_t m_shownPicturePixels = 0;
};
