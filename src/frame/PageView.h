// The main window's HTML view: the toolkit's own, with what readers expect
// of a page's keys and buttons added (finding, copying, zooming, paging,
// history and links from the keyboard), and one error of its fallback kept
// from the reader.
//
// When a location can't be opened, the toolkit's view tries it once more as a
// file name before it reports "Unable to open requested HTML document". On
// Windows the file name "foliobox.bin#zip:main.htm" reads as a drive
// "foliobox.bin#zip" followed by a path, and finding that drive's current
// folder fails and logs "Could not set current working directory" first. With
// two errors the toolkit shows its details dialog instead of the one message
// box; the reader should see only the view's own error.
#pragma once

#include "frame/KeepingHtmlWindow.h"
#include "frame/PageText.h"

#include <memory>

class PageView : public KeepingHtmlWindow
{
public:
    // The toolkit's view, its markup parsed by the program's parser, which
    // draws the type of the page's styles (TypeParser).
    PageView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
             const wxString& name);

    // Every page the view opens comes through here: the program's commands,
    // links and the history.
    bool LoadPage(const wxString& location) override;

    enum class FindStep
    {
        // The text was typed: the match at the current one, or after it.
        AsTyped,
        Next,
        Previous
    };
    enum class FindResult
    {
        Found,
        // Found after going round past the end (or the start, backwards).
        WrappedRound,
        NotFound
    };
    // Finds text in the page shown, case-insensitively unless it holds a
    // capital letter, selects the match and scrolls it into view.
    FindResult Find(const wxString& text, FindStep step);

    // The text size, in steps along the view's own sizes of fonts: larger
    // (positive) or smaller, from 0, the size pages are shown in at first.
    // It holds for every page until it changes; pictures keep their size.
    void Zoom(int steps);
    void ResetZoom();
    int ZoomStep() const { return m_zoomStep; }
    static constexpr int smallestZoomStep = -2;
    static constexpr int largestZoomStep = 4;

    // Moves the keyboard's focus to the next link (or back to the previous
    // one), shown selected and scrolled into view. False when the page has
    // no link.
    bool FocusLink(bool forward);
    // The focused link's target, or an empty string.
    wxString FocusedLink() const;

    // Refuses at once a picture that names a page of the package, which is
    // none, rather than have the page prepared for each mention.
    wxHtmlOpeningStatus OnOpeningURL(wxHtmlURLType type, const wxString& url,
                                     wxString* redirect) const override;

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnBackButton(wxMouseEvent& event);
    void OnForwardButton(wxMouseEvent& event);
    void OnMouseDown(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);

    // Sends the command that a menu item or the find field's keys give, so
    // that it is handled where the menu's is.
    void SendCommand(int id, int value = 0);
    // The text of the page as it is laid out now, read when first needed.
    const PageText& Text();
    // Forgets what was read off the cells, which a new layout replaces.
    void ForgetCells();
    void ScrollIntoView(const wxRect& area);
    void ShowZoomStep(int step);
    void FollowFocusedLink();
    void SetSelection(wxHtmlSelection* selection);

    std::unique_ptr<PageText> m_text;
    const wxHtmlContainerCell* m_textOf = nullptr;
    // The last match, as offsets into the text; start is npos for none.
    std::size_t m_matchStart = std::wstring::npos;
    std::size_t m_matchEnd = 0;
    // The focused link's cells: the first and the last of its words.
    const wxHtmlCell* m_linkFirst = nullptr;
    const wxHtmlCell* m_linkLast = nullptr;
    int m_zoomStep = 0;
    int m_wheelRotation = 0;

    wxDECLARE_EVENT_TABLE();
};
