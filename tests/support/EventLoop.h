// Running the toolkit's event loop from a test, as the program's own loop
// would run between a reader's actions.
#pragma once

#include <functional>

// Runs the event loop until done() holds or timeoutMs has passed; returns done().
bool RunEventLoopUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Runs the event loop for about ms milliseconds.
void RunEventLoopFor(int ms);
