// A line on standard error that counts the entries read, for packages large
// enough that a reader at a terminal would wonder. Silent when standard error
// is no terminal.
#pragma once

#include <chrono>
#include <cstddef>

class ProgressLine
{
public:
    // Packages of fewer entries take well under a second.
    static constexpr std::size_t minEntries = 2000;

    ProgressLine();
    ~ProgressLine(); // clears the line

    void Show(std::size_t done, std::size_t total);

private:
    bool m_terminal;
    bool m_shown = false;
    std::chrono::steady_clock::time_point m_last;
};
