// Peak memory from the system's resource usage of the process.

#include "support/PeakMemory.h"

#include <sys/resource.h>

double PeakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in KiB.
    return usage.ru_maxrss / 1024.0;
}
