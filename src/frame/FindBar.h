// The find field at the bottom of the main window, above the status bar:
// hidden until the reader asks to find, it finds in the view as the reader
// types and says how the search went beside the text.
#pragma once

#include "frame/PageView.h"

#include <wx/panel.h>

class wxStaticText;
class wxTextCtrl;

class FindBar : public wxPanel
{
public:
    FindBar(wxWindow* parent, PageView* view);

    // Shows the field with the focus in it and its text selected, so that
    // typing replaces it.
    void Open();
    // Goes to the next match (or the previous), opening the field when it has
    // nothing to find yet.
    void FindAgain(PageView::FindStep step);
    // Hides the field and gives the focus back to the view; the match stays
    // selected.
    void Close();

    wxString Message() const;

private:
    void OnText(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);

    void Find(PageView::FindStep step);
    // Sends a menu's command when the key is its accelerator. The field would
    // otherwise take some of them (Ctrl+X, Ctrl+A) for its own editing.
    bool GiveMenuCommand(const wxKeyEvent& event);

    PageView* m_view;
    wxTextCtrl* m_field;
    wxStaticText* m_message;

    wxDECLARE_EVENT_TABLE();
};
