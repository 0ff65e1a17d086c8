// The menu that a right-click on the page, or the keyboard's menu key (or
// Shift+F10), opens in the view: copying, selecting, finding and the
// history's two steps. Back and Forward send the main window's own commands,
// as its menu and toolbar do; Copy and Select All are the view's own. It
// handles the view's events before the view does, from the time the view
// pushes it until the view pops it.
#pragma once

#include <wx/event.h>
#include <wx/string.h>

#include <memory>

class PageView;
class wxMenu;

class PageMenu : public wxEvtHandler
{
public:
    explicit PageMenu(PageView* view);

    // The items that have no command of the main window's or the view's.
    enum ItemId
    {
        ID_COPY_LINK = wxID_HIGHEST + 1,
        ID_FIND_IN_PAGE
    };

    // The menu, with Copy enabled only when something is selected and Copy
    // Link Location only when it opens on a link.
    static std::unique_ptr<wxMenu> Make(bool hasSelection, bool onLink);

    // What Copy Link Location copies for a link of the page at location (the
    // view's "foliobox.bin#zip:chapters/one.htm"): a target with a protocol
    // as it is, and one inside the package as the entry it leads to, from
    // the package's top, with its anchor as the page names it
    // ("chapters/two.htm#Intro").
    static wxString LinkLocation(const wxString& location, const wxString& href);

private:
    void OnContextMenu(wxContextMenuEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnCopyLink(wxCommandEvent& event);
    void OnFindInPage(wxCommandEvent& event);

    // Opens the menu at (in the view's coordinates), with the link's item
    // for link when it isn't empty.
    void Show(const wxPoint& at, const wxString& link);

    PageView* m_view;
    // The link that the menu opened on.
    wxString m_link;
    // Whether the right button's press opened the menu, which its release
    // then doesn't.
    bool m_openedByPress = false;

    wxDECLARE_EVENT_TABLE();
};
