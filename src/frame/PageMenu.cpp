// The page's context menu.

#include "frame/PageMenu.h"

#include "frame/CommandIds.h"
#include "page/LinkTargets.h"

#include <wx/menu.h>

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
