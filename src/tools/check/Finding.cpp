// The order and the names of findings.

#include "check/Finding.h"

#include <tuple>

const char* SeverityName(Severity severity)
{
    switch (severity)
    {
    case Severity::Error:
        return "error";
    case Severity::Warning:
        return "warning";
    case Severity::Info:
        return "info";
    }
    return "error";
}

bool operator<(const Finding& a, const Finding& b)
{
    // The target takes no part, so findings that differ only in it compare as equal; severities
    // rank in the order their enumeration declares them, errors first.
    return std::tie(a.entry, a.line, a.severity, a.code, a.message) <
           std::tie(b.entry, b.line, b.severity, b.code, b.message);
}
