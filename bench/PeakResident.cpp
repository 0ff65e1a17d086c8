// Linux keeps the process's peak resident size as VmHWM and lets a process
// start it afresh through clear_refs.

#include "PeakResident.h"

#include <fstream>
#include <string>

void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakResidentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

double Seconds(const std::chrono::steady_clock::time_point& since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}
