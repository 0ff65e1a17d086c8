// The find field: its controls, its keys and what it says.

#include "frame/FindBar.h"

#include <wx/accel.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <memory>

namespace
{
// Lies above the toolkit's own identifiers, and ties the text control to its EVT_TEXT line in the
// event table.
constexpr int fieldId = wxID_HIGHEST + 1;
constexpr int fieldWidth = 240;

// "3 of 17", and where the search went round the page's end.
wxString Wording(const PageView& view, PageView::FindResult result, PageView::FindStep step)
{
    if (result == PageView::FindResult::NotFound)
        return "No match";
    const wxString place = wxString::Format("%zu of %zu", view.MatchNumber(), view.MatchCount());
    if (result == PageView::FindResult::Found)
        return place;
    return place + (step == PageView::FindStep::Previous ? ", went round to the bottom"
                                                         : ", went round to the top");
}

// Whether c is of a word: not a space nor ASCII's punctuation. The program
// runs in the C locale, where no letter past ASCII is alphanumeric.
bool OfWord(wxUniChar c)
{
    return !wxIsspace(c) && !(c.IsAscii() && wxIspunct(c));
}

// The start of the word before offset, past the spaces and punctuation
// before it, as Ctrl+Backspace deletes it.
long WordStartBefore(const wxString& text, long offset)
{
    long at = std::min<long>(offset, static_cast<long>(text.length()));
    while (at > 0 && !OfWord(text[static_cast<size_t>(at - 1)]))
        --at;
    while (at > 0 && OfWord(text[static_cast<size_t>(at - 1)]))
        --at;
    return at;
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
    m_view->ClearFindMarks();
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
    if (text.empty())
    {
        m_view->Find(text, step);
        m_message->SetLabel(wxString());
    }
    else
        m_message->SetLabel(Wording(*m_view, m_view->Find(text, step), step));
    // Marks are shown while the field is: F3 from the view selects the next
    // match alone.
    if (!IsShown())
        m_view->ClearFindMarks();
    Layout();
}

void FindBar::OnText(wxCommandEvent& WXUNUSED(event))
{
    Find(PageView::FindStep::AsTyped);
}

void FindBar::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const bool shifted = event.GetModifiers() == wxMOD_SHIFT;
    const bool plain = event.GetModifiers() == wxMOD_NONE;
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_F3) && (plain || shifted))
        Find(shifted ? PageView::FindStep::Previous : PageView::FindStep::Next);
    else if (key == WXK_ESCAPE && plain)
        Close();
    else if (!EditField(event) && !GiveMenuCommand(event))
        event.Skip();
}

bool FindBar::EditField(const wxKeyEvent& event)
{
    // Done here rather than left to the field, so that the keys edit alike on
    // both systems (a Windows field types a box for Ctrl+Backspace and has
    // no Ctrl+A) and no menu's accelerator takes them first.
    const int key = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    if (modifiers == wxMOD_CONTROL && key == 'A')
        m_field->SelectAll();
    else if ((modifiers == wxMOD_CONTROL && key == 'X') ||
             (modifiers == wxMOD_SHIFT && key == WXK_DELETE))
        m_field->Cut();
    else if (modifiers == wxMOD_CONTROL && (key == 'C' || key == WXK_INSERT))
        m_field->Copy();
    else if ((modifiers == wxMOD_CONTROL && key == 'V') ||
             (modifiers == wxMOD_SHIFT && key == WXK_INSERT))
        m_field->Paste();
    else if (modifiers == wxMOD_CONTROL && key == WXK_BACK)
        DeleteWordBefore();
    else
        return false;
    return true;
}

void FindBar::DeleteWordBefore()
{
    long from = 0, to = 0;
    m_field->GetSelection(&from, &to);
    if (from == to)
        from = WordStartBefore(m_field->GetValue(), to);
    if (from < to)
        m_field->Remove(from, to);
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
