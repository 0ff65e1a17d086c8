// Time and peak memory of one measurement in a benchmark. Linux only: the
// peak is read from /proc.
#pragma once

#include <chrono>

// Starts the process's peak resident size afresh from its present size, so
// that the next figure is the peak of one measurement alone.
void ResetPeakResident();

// The process's peak resident size since it started or was last reset, in MiB.
double PeakResidentMiB();

double Seconds(const std::chrono::steady_clock::time_point& since);
