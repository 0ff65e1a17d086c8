// A log target of the tests' own: keeps every message that the program and
// the toolkit log, instead of showing them in dialogs.
#pragma once

#include <wx/log.h>

#include <vector>

class LogCapture : public wxLog
{
public:
    struct Message
    {
        wxLogLevel level;
        wxString text;
    };

    const std::vector<Message>& Messages() const { return m_messages; }
    std::vector<wxString> Errors() const;
    std::vector<wxString> Warnings() const;
    void Clear() { m_messages.clear(); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    std::vector<Message> m_messages;
};
