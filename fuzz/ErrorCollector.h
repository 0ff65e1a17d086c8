// Collects what is logged while one input is read, in place of the log
// target that was active, so that a run over many inputs neither prints nor
// shows every message, and the caller can see whether a failure said why and
// which bounds a page went past.
#pragma once

#include <wx/log.h>

#include <vector>

class ErrorCollector : public wxLogChain
{
public:
    ErrorCollector();

    // The errors logged since construction or the last Take, which clears them.
    std::vector<wxString> Take();
    // The warnings logged since construction or the last TakeWarnings.
    std::vector<wxString> TakeWarnings();

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    std::vector<wxString> m_errors;
    std::vector<wxString> m_warnings;
};
