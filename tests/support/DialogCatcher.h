// Answers every modal dialog that the program opens, as a reader pressing OK
// would, and remembers what each one said.
#pragma once

#include <wx/modalhook.h>

#include <vector>

class DialogCatcher : public wxModalDialogHook
{
public:
    struct Dialog
    {
        wxString kind; // the dialog's class, e.g. "wxMessageDialog"
        wxString caption;
        wxString message; // empty for dialogs other than message boxes
    };

    DialogCatcher() { Register(); }
    ~DialogCatcher() override { Unregister(); }

    const std::vector<Dialog>& Dialogs() const { return m_dialogs; }
    // The messages of the message boxes shown so far.
    std::vector<wxString> Messages() const;
    void Clear() { m_dialogs.clear(); }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

private:
    std::vector<Dialog> m_dialogs;
};
