// Keeping one thread's log records.

#include "check/ThreadLog.h"

#include <wx/thread.h>

#include <algorithm>
#include <utility>

namespace
{
// Keeps the log records that reach it while it is the target, whatever their level, and puts the
// former target back at its end. IsReason picks out errors and warnings for Reasons and
// HasReasons.
bool IsReason(const ThreadLog::Record& record)
{
    return record.level <= wxLOG_Warning;
}
}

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
    // Empties the list, so Reasons and HasReasons must be asked before this.
    return std::exchange(m_records, {});
}

wxString ThreadLog::Reasons() const
{
    wxString text;
    // Warnings "a" and "b" with a plain message between them give "a; b".
    for (const Record& record : m_records)
        if (IsReason(record))
            text += (text.empty() ? "" : "; ") + record.message;
    return text;
}

bool ThreadLog::HasReasons() const
{
    return std::any_of(m_records.begin(), m_records.end(), IsReason);
}

void ThreadLog::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    m_records.push_back({level, msg});
}
