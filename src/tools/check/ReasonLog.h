// Collects what the toolkit and the package reader log while one entry is
// read, so that a finding can give the reader's own reason. Active for as long
// as it lives, on its own thread; the previous log target is restored
// afterwards.
#pragma once

#include <wx/log.h>

#include <vector>

class ReasonLog : public wxLog
{
public:
    ReasonLog();
    ~ReasonLog() override;

    // The errors and warnings logged, in order, joined by "; ".
    wxString Text() const;
    bool Empty() const { return m_messages.empty(); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    bool m_main; // on the main thread, where the toolkit has no target per thread
    wxLog* m_previous;
    std::vector<wxString> m_messages;
};
