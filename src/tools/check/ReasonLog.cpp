// Keeping the reasons that the reader logs.

#include "check/ReasonLog.h"

ReasonLog::ReasonLog() : m_previous(wxLog::SetActiveTarget(this)) {}

ReasonLog::~ReasonLog()
{
    wxLog::SetActiveTarget(m_previous);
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
    if (level <= wxLOG_Warning)
        m_messages.push_back(msg);
}
