// What a window manager does when the reader clicks a window's close
// button, done to a window of another process: the WM_DELETE_WINDOW request.
#pragma once

#include <wx/string.h>

// Asks the top-level window of process pid whose title begins with
// titlePrefix to close itself. Returns false when there is no such window yet.
bool RequestWindowClose(long pid, const wxString& titlePrefix);
