// The Windows side of the platform's windows: the system makes a window at
// its size, so there is nothing to ready.

#include "platform/Platform.h"

#include <wx/toplevel.h>

void Platform::PrepareFirstShow(wxTopLevelWindow& WXUNUSED(window)) {}
