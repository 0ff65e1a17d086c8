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

#include "frame/FindMarks.h"
#include "frame/KeepingHtmlWindow.h"
#include "frame/PageText.h"
#include "frame/ReaderSelection.h"
#include "frame/StatusNotice.h"
#include "frame/ZoomSteps.h"

#include <memory>

class PageView : public KeepingHtmlWindow
{
public:
    // The toolkit's view, its markup parsed by the program's parser, which
    // draws the type of the page's styles (TypeParser).
    PageView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
             const wxString& name);
    ~PageView() override;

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
    // Finds text in the page shown as a browser's find does, regardless of
    // case and accents (FoldedText), marks every match, selects the current
    // one and scrolls it into view. A text that isn't there leaves no mark
    // and nothing selected.
    FindResult Find(const wxString& text, FindStep step);
    // How many matches the last find marked, and which of them (from 1) is
    // the current one; 0 for none.
    std::size_t MatchCount() const { return m_marks.Count(); }
    std::size_t MatchNumber() const;
    // Takes the marks off the page; the current match stays selected.
    void ClearFindMarks();

    // The text size, in steps of about a tenth (ZoomSteps.h): larger
    // (positive) or smaller, from 0, the size pages are shown in at first,
    // every font drawn at that many times its size. It holds for every page
    // until it changes; pictures keep their size. Each change shows the size
    // in the status bar for a moment ("Zoom : 120%").
    void Zoom(int steps);
    void ResetZoom();
    int ZoomStep() const { return m_zoomStep; }
    static constexpr int smallestZoomStep = ZoomSteps::smallest;
    static constexpr int largestZoomStep = ZoomSteps::largest;

    // Moves the keyboard's focus to the next link (or back to the previous
    // one), shown selected and scrolled into view. False when the page has
    // no link.
    bool FocusLink(bool forward);
    // The focused link's target, or an empty string.
    wxString FocusedLink() const;
    // Where the focused link's first word is in the page, or an empty
    // rectangle.
    wxRect FocusedLinkArea() const;
    // The target of the link at pos (in the page's coordinates), or an
    // empty string.
    wxString LinkAt(const wxPoint& pos) const;

    bool HasSelection() const { return m_selection != nullptr; }

    // Sends the command that a menu item or the find field's keys give, so
    // that it is handled where the menu's is.
    void SendCommand(int id, int value = 0);

    // Refuses at once a picture that names a page of the package, which is
    // none, rather than have the page prepared for each mention.
    wxHtmlOpeningStatus OnOpeningURL(wxHtmlURLType type, const wxString& url,
                                     wxString* redirect) const override;

    // Puts the selection on the clipboard (or X's primary selection) as a
    // reader copies it (SelectionText). Nothing without a selection, and
    // nothing for the primary selection where the system has none.
    void CopyAsText(bool primary = false);

    // Keeps a selection dragged from outside the text starting at the line
    // beside where it started, after the toolkit's view has followed the
    // mouse.
    void OnInternalIdle() override;

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnBackButton(wxMouseEvent& event);
    void OnForwardButton(wxMouseEvent& event);
    void OnMouseDown(wxMouseEvent& event);
    void OnMouseUp(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent& event);

    // The text of the page as it is laid out now, read when first needed.
    const PageText& Text();
    // Forgets what was read off the cells, which a new layout replaces.
    void ForgetCells();
    void ScrollIntoView(const wxRect& area);
    void ShowZoomStep(int step);
    // Widens the scrolled area to the lines that run on past their blocks
    // (PageExtent), which the toolkit's layout leaves out of it.
    void FitScrolledWidth();
    void FollowFocusedLink();
    // Selects the current match again after a layout moved its words.
    void SelectMatchAgain();
    void SetSelection(wxHtmlSelection* selection);
    void KeepDragStart();

    std::unique_ptr<PageText> m_text;
    const wxHtmlContainerCell* m_textOf = nullptr;
    // The match shown, as offsets into the text; start is npos for none.
    std::size_t m_matchStart = std::wstring::npos;
    std::size_t m_matchEnd = 0;
    // Where the next find starts: the last match's start, kept when a text
    // isn't found; npos for where the reader is looking.
    std::size_t m_findFrom = std::wstring::npos;
    std::wstring m_findText;
    FindMarks m_marks;
    // The focused link's cells: the first and the last of its words.
    const wxHtmlCell* m_linkFirst = nullptr;
    const wxHtmlCell* m_linkLast = nullptr;
    int m_zoomStep = 0;
    // Where the mouse went down for a selection that started on no cell
    // (dragFromText when it started on one), where that selection starts,
    // found once it is needed, and the laid-out page it is in.
    bool m_dragFromText = true;
    wxPoint m_dragPos;
    ReaderSelection::Start m_dragStart{nullptr, wxPoint()};
    const wxHtmlContainerCell* m_dragPage = nullptr;
    StatusNotice m_zoomNotice;
    int m_wheelRotation = 0;

    wxDECLARE_EVENT_TABLE();
};
