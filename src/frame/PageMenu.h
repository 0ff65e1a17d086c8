// The menu that a right-click on the page, or the keyboard's menu key, opens
// in the view: copying, selecting, finding and the history's two steps.
// Back and Forward send the main window's own commands, as its menu and
// toolbar do; the other items the view handles itself.
#pragma once

#include <wx/defs.h>
#include <wx/string.h>

#include <memory>

class wxMenu;

class PageMenu
{
public:
    // The items that have no command of the main window's.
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
};
