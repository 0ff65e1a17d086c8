// The page's context menu and what its own items do.

#include "frame/PageMenu.h"

#include "frame/CommandIds.h"
#include "frame/PageView.h"
#include "page/LinkTargets.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>

wxBEGIN_EVENT_TABLE(PageMenu, wxEvtHandler)
    EVT_CONTEXT_MENU(PageMenu::OnContextMenu)
    EVT_RIGHT_DOWN(PageMenu::OnRightDown)
    EVT_RIGHT_UP(PageMenu::OnRightUp)
    EVT_MENU(PageMenu::ID_COPY_LINK, PageMenu::OnCopyLink)
    EVT_MENU(PageMenu::ID_FIND_IN_PAGE, PageMenu::OnFindInPage)
wxEND_EVENT_TABLE()

PageMenu::PageMenu(PageView* view) : m_view(view) {}

std::unique_ptr<wxMenu> PageMenu::Make(bool hasSelection, bool onLink)
{
    auto menu = std::make_unique<wxMenu>();
    // Each key is shown as the view or the main window's menu takes it.
    menu->Append(wxID_COPY, "Copy\tCtrl+C");
    menu->Enable(wxID_COPY, hasSelection);
    if (onLink)
        menu->Append(ID_COPY_LINK, "Copy Link Location");
    menu->AppendSeparator();
    // Without a key: Ctrl+A is the main window's About.
    menu->Append(wxID_SELECTALL, "Select All");
    menu->Append(ID_FIND_IN_PAGE, "Find in Page");
    menu->AppendSeparator();
    menu->Append(ID_MENU_BACK, "Back\tCtrl+B");
    menu->Append(ID_MENU_FORWARD, "Forward\tCtrl+F");
    return menu;
}

wxString PageMenu::LinkLocation(const wxString& location, const wxString& href)
{
    const std::string target = href.utf8_string();
    if (HasProtocol(target))
        return href;
    const std::string page = location.AfterFirst(':').utf8_string();
    const std::size_t anchorAt = target.find('#');
    // A link to an anchor alone stays in its page.
    const std::optional<std::string> entry =
        anchorAt == 0 ? std::optional<std::string>(page) : ResolveEntry(page, target);
    if (!entry)
        return href;
    const std::string written =
        anchorAt == std::string::npos ? std::string() : target.substr(anchorAt + 1);
    // The page's top, where a link to "#" alone leads, is no anchor of the page's.
    const std::string anchor = written == topAnchorName ? std::string() : AnchorNameOf(written);
    return wxString::FromUTF8(anchor.empty() ? *entry : *entry + "#" + anchor);
}

void PageMenu::OnContextMenu(wxContextMenuEvent& event)
{
    if (event.GetPosition() != wxDefaultPosition)
    {
        // From the mouse, as GTK sends it when the button goes down.
        m_openedByPress = true;
        const wxPoint at = m_view->ScreenToClient(event.GetPosition());
        Show(at, m_view->LinkAt(m_view->CalcUnscrolledPosition(at)));
        return;
    }
    // From the keyboard: on the focused link, under it, or else at the
    // view's corner.
    const wxRect link = m_view->FocusedLinkArea();
    Show(link.IsEmpty() ? wxPoint(0, 0) : m_view->CalcScrolledPosition(link.GetBottomLeft()),
         m_view->FocusedLink());
}

void PageMenu::OnRightDown(wxMouseEvent& event)
{
    m_openedByPress = false;
    event.Skip();
}

void PageMenu::OnRightUp(wxMouseEvent& event)
{
    // Under Wine no request for the menu follows the button's release, as it
    // does on GTK's press: the menu opens here unless the press opened it.
    // The release isn't the view's click, which would follow a link.
    if (!m_openedByPress)
        Show(event.GetPosition(),
             m_view->LinkAt(m_view->CalcUnscrolledPosition(event.GetPosition())));
    m_openedByPress = false;
}

void PageMenu::Show(const wxPoint& at, const wxString& link)
{
    m_link = link;
    const std::unique_ptr<wxMenu> menu = Make(m_view->HasSelection(), !link.empty());
    m_view->PopupMenu(menu.get(), at);
}

void PageMenu::OnCopyLink(wxCommandEvent& WXUNUSED(event))
{
    if (m_link.empty() || !wxTheClipboard->Open())
        return;
    wxTheClipboard->SetData(new wxTextDataObject(LinkLocation(m_view->GetOpenedPage(), m_link)));
    wxTheClipboard->Close();
}

void PageMenu::OnFindInPage(wxCommandEvent& WXUNUSED(event))
{
    m_view->SendCommand(wxID_FIND, 0);
}
