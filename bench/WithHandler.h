// Runs a measurement with one archive handler of the given class on the file
// system's list, so that a benchmark can set the program's handler beside the
// toolkit's plain one in the same run. Returns what the measurement returns.
#pragma once

#include <wx/filesys.h>

template <typename Handler, typename Measure>
auto WithHandler(const Measure& measure)
{
    struct Registered
    {
        Handler* handler = new Handler;
        Registered() { wxFileSystem::AddHandler(handler); }
        ~Registered() { delete wxFileSystem::RemoveHandler(handler); }
    } registered;
    return measure();
}
