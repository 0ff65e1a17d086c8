// Keeps logged messages for the tests to look at.

#include "support/LogCapture.h"

namespace
{
std::vector<wxString> TextsAt(const std::vector<LogCapture::Message>& messages, wxLogLevel level)
{
    std::vector<wxString> texts;
    for (const auto& message : messages)
        if (message.level == level)
            texts.push_back(message.text);
    return texts;
}
}

// A chain without a logger of its own that passes nothing on: the records
// stop here.
LogCapture::LogCapture() : wxLogChain(nullptr)
{
    PassMessages(false);
}

std::vector<wxString> LogCapture::Errors() const
{
    return TextsAt(m_messages, wxLOG_Error);
}

std::vector<wxString> LogCapture::Warnings() const
{
    return TextsAt(m_messages, wxLOG_Warning);
}

void LogCapture::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    if (level <= wxLOG_Info)
        m_messages.push_back({level, msg});
}
