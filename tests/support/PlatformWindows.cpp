// The tests' platform answers on Windows: the toolkit's own hit test for where
// a tool is, WM_CLOSE for the close button, the process's working set for
// memory.

#include "support/Platform.h"

#include <wx/toolbar.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

// psapi.h needs the types of windows.h before it.
// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on
#include <process.h>

namespace
{
PROCESS_MEMORY_COUNTERS MemoryCounters()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

// Windows keeps one peak working set for the process's whole life, and
// nothing starts it again. So a test's own peak is that figure when the
// test raised it, and otherwise the highest working set that a thread of
// the tests' own sees, sampling it every millisecond from the test's start
// until the process ends.
constexpr DWORD samplingPeriodMs = 1;
std::atomic<SIZE_T> sampledHighest{0};
SIZE_T processPeakAtStart = 0;
HANDLE samplingEnds = nullptr;
HANDLE sampler = nullptr;

DWORD WINAPI SampleWorkingSet(LPVOID)
{
    do
    {
        const SIZE_T now = MemoryCounters().WorkingSetSize;
        SIZE_T highest = sampledHighest.load();
        while (now > highest && !sampledHighest.compare_exchange_weak(highest, now))
        {
        }
    } while (WaitForSingleObject(samplingEnds, samplingPeriodMs) == WAIT_TIMEOUT);
    return 0;
}

struct CloseRequest
{
    DWORD pid;
    wxString titlePrefix;
    bool sent = false;
};

BOOL CALLBACK CloseIfMatching(HWND window, LPARAM data)
{
    auto* request = reinterpret_cast<CloseRequest*>(data);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != request->pid || !IsWindowVisible(window))
        return TRUE;
    wchar_t title[256] = L"";
    GetWindowTextW(window, title, 256);
    if (!wxString(title).StartsWith(request->titlePrefix))
        return TRUE;
    request->sent = PostMessageW(window, WM_CLOSE, 0, 0) != 0;
    return FALSE;
}
}

const Platform::Kind Platform::current = Platform::Kind::Windows;
const int Platform::menuKey = WXK_WINDOWS_MENU;

wxPoint Platform::ToolCentreOnScreen(wxToolBar* toolBar, int toolId)
{
    // The toolkit finds the tool under a point of the toolbar; the tool's
    // extent along the toolbar's middle line is where it answers with it.
    const wxSize size = toolBar->GetClientSize();
    const int y = size.y / 2;
    int first = -1, last = -1;
    for (int x = 0; x < size.x; ++x)
    {
        const wxToolBarToolBase* tool = toolBar->FindToolForPosition(x, y);
        if (tool && tool->GetId() == toolId)
        {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    if (first < 0)
        return wxDefaultPosition;
    return toolBar->ClientToScreen(wxPoint((first + last) / 2, y));
}

void Platform::RequestClose(wxTopLevelWindow* window)
{
    // The message that the system sends when the close button is clicked.
    PostMessageW(static_cast<HWND>(window->GetHandle()), WM_CLOSE, 0, 0);
}

bool Platform::RequestWindowClose(long pid, const wxString& titlePrefix)
{
    CloseRequest request{static_cast<DWORD>(pid), titlePrefix};
    EnumWindows(CloseIfMatching, reinterpret_cast<LPARAM>(&request));
    return request.sent;
}

void Platform::ClickSideButton(bool back)
{
    INPUT input[2]{};
    for (INPUT& event : input)
    {
        event.type = INPUT_MOUSE;
        event.mi.mouseData = back ? XBUTTON1 : XBUTTON2;
    }
    input[0].mi.dwFlags = MOUSEEVENTF_XDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_XUP;
    SendInput(2, input, sizeof(INPUT));
}

void Platform::TurnWheel(int notches)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
    SendInput(1, &input, sizeof(INPUT));
}

double Platform::PeakMemoryMiB()
{
    const PROCESS_MEMORY_COUNTERS counters = MemoryCounters();
    const SIZE_T peak = counters.PeakWorkingSetSize > processPeakAtStart
                            ? counters.PeakWorkingSetSize
                            : std::max(sampledHighest.load(), counters.WorkingSetSize);
    return peak / (1024.0 * 1024.0);
}

void Platform::ResetPeakMemory()
{
    // The sampling thread starts with the first test and runs until
    // EndProcess.
    if (!sampler)
    {
        samplingEnds = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        sampler = CreateThread(nullptr, 0, SampleWorkingSet, nullptr, 0, nullptr);
    }
    const PROCESS_MEMORY_COUNTERS counters = MemoryCounters();
    processPeakAtStart = counters.PeakWorkingSetSize;
    sampledHighest = counters.WorkingSetSize;
}

void Platform::EndProcess(int status)
{
    if (sampler)
    {
        SetEvent(samplingEnds);
        WaitForSingleObject(sampler, INFINITE);
    }
    // The C runtime's cleanup, without ExitProcess (see Platform.h).
    _cexit();
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
    // TerminateProcess on the calling process doesn't return.
    std::abort();
}
