// Records modal dialogs and dismisses them without showing them.

#include "support/DialogCatcher.h"

#include <wx/msgdlg.h>

// Enter records each modal dialog as it is about to open and answers in its place; Messages
// filters those records by their kind.
std::vector<wxString> DialogCatcher::Messages() const
{
    std::vector<wxString> messages;
    for (const auto& dialog : m_dialogs)
        if (dialog.kind == "wxMessageDialog")
            messages.push_back(dialog.message);
    return messages;
}

int DialogCatcher::Enter(wxDialog* dialog)
{
    Dialog seen;
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog))
    {
        seen.kind = "wxMessageDialog";
        seen.caption = box->GetCaption();
        seen.message = box->GetMessage();
    }
    else
    {
        seen.kind = dialog->GetClassInfo()->GetClassName();
        seen.caption = dialog->GetTitle();
    }
    m_dialogs.push_back(seen);
    // Anything but wxID_NONE stops the dialog from opening and becomes ShowModal's result.
    return wxID_OK;
}
