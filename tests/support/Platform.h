// What the tests do differently on Linux (GTK and X11) and on Windows: each
// platform's answers are in a source file of its own, PlatformGtk.cpp or
// PlatformWindows.cpp, and the tests themselves stay the same.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxToolBar;
class wxTopLevelWindow;

namespace Platform
{
// The platform that the tests run on. A test that only makes sense on one of
// them says which in its name and skips itself, with the reason, on the other.
enum class Kind
{
    Linux,
    Windows
};
extern const Kind current;

// The toolkit's code of the keyboard's menu key: GTK's Menu, Windows' Apps
// (its WXK_MENU is the Alt key).
extern const int menuKey;

// Where the middle of the toolbar's tool with that id is on the screen, or
// wxDefaultPosition when the tool isn't shown.
wxPoint ToolCentreOnScreen(wxToolBar* toolBar, int toolId);

// Asks the window to close as its own close button does (through the window
// manager on X11, WM_CLOSE on Windows), without waiting for it.
void RequestClose(wxTopLevelWindow* window);

// The same request, sent to the top-level window of another process (pid)
// whose title begins with titlePrefix. Returns false when there is no such
// window yet.
bool RequestWindowClose(long pid, const wxString& titlePrefix);

// Presses and lets go the mouse's back (or forward) side button where the
// pointer is, as a real mouse does: the toolkit's input simulator has no
// such buttons.
void ClickSideButton(bool back);

// Turns the mouse's wheel where the pointer is, by notches away from the
// reader (positive) or towards them.
void TurnWheel(int notches);

// The most memory that the test process has held since the last
// ResetPeakMemory, in MiB: the peak resident set size on Linux; on Windows
// the process's peak working set when it rose since then, and otherwise the
// highest working set sampled every millisecond since then.
double PeakMemoryMiB();
// Starts the peak again from what the process holds now; each test does, so
// that tests run in one process are measured each on its own.
void ResetPeakMemory();

// Ends the test process with its status once the C runtime has run the
// program's own cleanup (static destructors, streams flushed). On Windows the
// process then ends at once: under Wine, the system's usual exit ends the
// process's other threads without waiting for them while the main thread
// takes the process down, and now and then a thread still ending crashes the
// process, after its tests have passed. GoogleTest keeps one such thread
// there, which watches the main thread for its end.
[[noreturn]] void EndProcess(int status);
}
