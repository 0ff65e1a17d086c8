// A log target of the tests' own: while it lives, it keeps every message
// that the program and the toolkit log, in place of the target that was
// active (which would show them in dialogs), and hands that target back when
// it goes.
#pragma once

#include <wx/log.h>

#include <vector>

class LogCapture : public wxLogChain
{
public:
    LogCapture();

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
