// A message in the status bar for a moment.

#include "frame/StatusNotice.h"

#include <wx/frame.h>
#include <wx/statusbr.h>

void StatusNotice::Show(wxFrame* frame, const wxString& text)
{
    if (!frame || !frame->GetStatusBar())
        return;
    // The notice still shown goes first, so that the status bar keeps what
    // it showed before both. (A message set while a notice is shown, such as
    // a link's target, replaces what is kept, and stays when the notice goes.)
    if (IsRunning())
        Notify();
    frame->PushStatusText(text, 0);
    m_frame = frame;
    StartOnce(shownMs);
}

void StatusNotice::Notify()
{
    if (m_frame && m_frame->GetStatusBar())
        m_frame->PopStatusText(0);
    m_frame = nullptr;
}
