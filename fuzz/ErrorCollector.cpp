// Collecting the errors and warnings logged while an input is read.

#include "ErrorCollector.h"

#include <utility>

// A chain without a logger of its own that passes nothing on: the records
// stop here.
ErrorCollector::ErrorCollector() : wxLogChain(nullptr)
{
    PassMessages(false);
}

std::vector<wxString> ErrorCollector::Take()
{
    return std::exchange(m_errors, {});
}

std::vector<wxString> ErrorCollector::TakeWarnings()
{
    return std::exchange(m_warnings, {});
}

void ErrorCollector::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    if (level <= wxLOG_Error)
        m_errors.push_back(msg);
    else if (level == wxLOG_Warning)
        m_warnings.push_back(msg);
}
