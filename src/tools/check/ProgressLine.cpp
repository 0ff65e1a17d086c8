// Drawing the progress line over itself.

#include "check/ProgressLine.h"

#include <cstdio>

#include <unistd.h>

// Draws one counter over itself: Show returns to the start of the line and writes again, and the
// destructor erases the line if it was ever drawn.
ProgressLine::ProgressLine() : m_terminal(isatty(STDERR_FILENO) != 0) {}

ProgressLine::~ProgressLine()
{
    if (m_shown)
        std::fprintf(stderr, "\r\033[K");
}

void ProgressLine::Show(std::size_t done, std::size_t total)
{
    if (!m_terminal || total < minEntries)
        return;
    const auto now = std::chrono::steady_clock::now();
    // Limits redrawing to ten times a second, except for the final count.
    if (m_shown && now - m_last < std::chrono::milliseconds(100) && done != total)
        return;
    m_last = now;
    m_shown = true;
    std::fprintf(stderr, "\rfoliobox-check: %zu of %zu entries read", done, total);
    std::fflush(stderr);
}
