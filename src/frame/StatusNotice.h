// A short message in the main window's status bar, such as the size the
// text was just zoomed to: shown for a moment, after which the status bar
// shows again what it showed before.
#pragma once

#include <wx/timer.h>

class wxFrame;

class StatusNotice : public wxTimer
{
public:
    // Shows text in the first field of frame's status bar, in place of the
    // notice still shown if there is one, and starts its moment again.
    // Nothing happens without a frame or a status bar.
    void Show(wxFrame* frame, const wxString& text);

    // How long a notice stays: long enough to read a few words, and gone
    // before the reader looks for the next thing the status bar says.
    static constexpr int shownMs = 2000;

private:
    void Notify() override;

    wxFrame* m_frame = nullptr;
};
