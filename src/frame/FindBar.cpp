// The find field: its controls, its keys and what it says.

#include "frame/FindBar.h"

#include <wx/accel.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

namespace
{
// Lies above the toolkit's own identifiers, and ties the text control to its EVT_TEXT line in the
// event table.
constexpr int fieldId = wxID_HIGHEST + 1;
constexpr int fieldWidth = 240;

// Only a search that went round needs the step: backwards it goes on from the bottom, while Next
// and AsTyped both go on from the top.
wxString Wording(PageView::FindResult result, PageView::FindStep step)
{
    switch (result)
    {
    case PageView::FindResult::Found:
        return wxEmptyString;
    case PageView::FindResult::WrappedRound:
        return step == PageView::FindStep::Previous ? "Went round to the bottom"
                                                    : "Went round to the top";
    case PageView::FindResult::NotFound:
        return "No match";
    }
    return wxEmptyString;
}
}

// The character hook reaches the bar before the field handles the key, which lets OnCharHook take
// keys that the field would use for editing.
wxBEGIN_EVENT_TABLE(FindBar, wxPanel)
    EVT_TEXT(fieldId, FindBar::OnText)
    EVT_CHAR_HOOK(FindBar::OnCharHook)
wxEND_EVENT_TABLE()

FindBar::FindBar(wxWindow* parent, PageView* view)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "findBar"),
      m_view(view)
{
    m_field = new wxTextCtrl(this, fieldId, wxEmptyString, wxDefaultPosition,
                             wxSize(FromDIP(fieldWidth), -1), wxTE_PROCESS_ENTER,
                             wxDefaultValidator, "findField");
    m_message = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                 "findMessage");
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "Find:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    row->Add(m_field, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 4);
    // The proportion of 1 gives the message all the width that the label and the field leave.
    row->Add(m_message, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    SetSizer(row);
}

void FindBar::Open()
{
    // The parent's layout passes over hidden windows, so it is done again after Show, and only
    // when the bar wasn't up already.
    if (!IsShown())
    {
        Show();
        GetParent()->Layout();
    }
    m_field->SetFocus();
    m_field->SelectAll();
}

void FindBar::Close()
{
    Hide();
    GetParent()->Layout();
    m_view->SetFocus();
}

void FindBar::FindAgain(PageView::FindStep step)
{
    // With text in the field the search runs even while the bar is hidden, and the bar stays
    // hidden.
    if (m_field->IsEmpty())
        Open();
    else
        Find(step);
}

wxString FindBar::Message() const
{
    return m_message->GetLabel();
}

void FindBar::Find(PageView::FindStep step)
{
    const wxString text = m_field->GetValue();
    // An empty text clears the message without asking the view to search.
    m_message->SetLabel(text.empty() ? wxString() : Wording(m_view->Find(text, step), step));
    Layout();
}

void FindBar::OnText(wxCommandEvent& WXUNUSED(event))
{
    Find(PageView::FindStep::AsTyped);
}

void FindBar::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // The modifiers must match exactly: Shift+F3 finds the previous match, but Ctrl+F3 is neither
    // plain nor shifted and goes on to the menus.
    const bool shifted = event.GetModifiers() == wxMOD_SHIFT;
    const bool plain = event.GetModifiers() == wxMOD_NONE;
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_F3) && (plain || shifted))
        Find(shifted ? PageView::FindStep::Previous : PageView::FindStep::Next);
    else if (key == WXK_ESCAPE && plain)
        Close();
    else if (!GiveMenuCommand(event))
        event.Skip();
}

bool FindBar::GiveMenuCommand(const wxKeyEvent& event)
{
    auto* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame);
    wxMenuBar* menuBar = frame ? frame->GetMenuBar() : nullptr;
    if (!menuBar)
        return false;
    // All three modifiers are gathered for an exact comparison, so Ctrl+Shift+F doesn't set off an
    // item whose accelerator is Ctrl+F.
    int flags = wxACCEL_NORMAL;
    if (event.ControlDown())
        flags |= wxACCEL_CTRL;
    if (event.AltDown())
        flags |= wxACCEL_ALT;
    if (event.ShiftDown())
        flags |= wxACCEL_SHIFT;
    for (size_t m = 0; m < menuBar->GetMenuCount(); ++m)
    {
        for (const wxMenuItem* item : menuBar->GetMenu(m)->GetMenuItems())
        {
            // GetAccel gives a new object that the caller must delete, or null for an item without
            // an accelerator.
            const std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
            if (!accel || accel->GetFlags() != flags || accel->GetKeyCode() != event.GetKeyCode())
                continue;
            wxCommandEvent command(wxEVT_MENU, item->GetId());
            command.SetEventObject(frame);
            frame->GetEventHandler()->ProcessEvent(command);
            // Tells OnCharHook not to skip the event, so the field never gets the key, whether or
            // not a handler took the command.
            return true;
        }
    }
    return false;
}
