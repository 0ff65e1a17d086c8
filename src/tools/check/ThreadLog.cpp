// Keeping one thread's log records.

#include "check/ThreadLog.h"

#include <wx/thread.h>

#include <utility>

ThreadLog::ThreadLog()
    : m_main(wxThread::IsMain()),
      m_previous(m_main ? wxLog::SetActiveTarget(this) : wxLog::SetThreadActiveTarget(this))
{
}

ThreadLog::~ThreadLog()
{
    if (m_main)
        wxLog::SetActiveTarget(m_previous);
    else
        wxLog::SetThreadActiveTarget(m_previous);
}

std::vector<ThreadLog::Record> ThreadLog::Take()
{
    return std::exchange(m_records, {});
}

void ThreadLog::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    m_records.push_back({level, msg});
}
