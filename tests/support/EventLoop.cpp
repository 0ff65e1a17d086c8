// A nested event loop that a timer stops, so that idle processing (where the
// log shows its messages) and timers run as they do in the program.

#include "support/EventLoop.h"

#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>

bool RunEventLoopUntil(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    wxGUIEventLoop loop;
    wxStopWatch clock;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (done() || clock.Time() >= timeoutMs)
            loop.Exit();
    });
    timer.Start(10);
    loop.Run();
    timer.Stop();
    return done();
}

void RunEventLoopFor(int ms)
{
    wxStopWatch clock;
    RunEventLoopUntil([&] { return clock.Time() >= ms; }, ms + 1000);
}
