// Keeping the reasons that the reader logs.

#include "check/ReasonLog.h"

#include <wx/thread.h>

// Becomes the log target on construction and puts the former one back on destruction, so instances
// that overlap on a thread must end in reverse order.
ReasonLog::ReasonLog()
    : m_main(wxThread::IsMain()),
      m_previous(m_main ? wxLog::SetActiveTarget(this) : wxLog::SetThreadActiveTarget(this))
{
}

ReasonLog::~ReasonLog()
{
    if (m_main)
        wxLog::SetActiveTarget(m_previous);
    else
        wxLog::SetThreadActiveTarget(m_previous);
}

wxString ReasonLog::Text() const
{
    wxString text;
    for (const wxString& message : m_messages)
    {
        if (!text.empty())
            text += "; ";
        text += message;
    }
    return text;
}

void ReasonLog::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    // Levels rise as severity falls: errors and warnings pass, plain messages don't.
    if (level <= wxLOG_Warning)
        m_messages.push_back(msg);
}
