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
    // Hides the field and the marks and gives the focus back to the view,
    // where every key is the view's again; the match stays selected.
    void Close();

    wxString Message() const;

private:
    void OnText(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);

    void Find(PageView::FindStep step);
    // Edits the field for the keys that edit a text field (Ctrl+A, Ctrl+X,
    // Ctrl+C, Ctrl+V, Ctrl+Backspace and their Insert and Delete forms);
    // false for any other key.
    bool EditField(const wxKeyEvent& event);
    void DeleteWordBefore();
    // Sends a menu's command when the key is its accelerator, for the keys
    // that don't edit the field: Ctrl+H in the field goes home.
    bool GiveMenuCommand(const wxKeyEvent& event);

    PageView* m_view;
    wxTextCtrl* m_field;
    wxStaticText* m_message;

    wxDECLARE_EVENT_TABLE();
};
