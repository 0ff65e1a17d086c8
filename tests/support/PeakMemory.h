// The most memory that the test process has held so far.
#pragma once

// The process's peak resident set size, in MiB.
double PeakResidentMiB();
