// Keeps what is logged on the thread that made it while it lives, so that a
// thread checking pages logs nothing in the middle of another's output: the
// records are handed back with the page's results, and logged again, in the
// order of the pages, by the thread that reads the package.
#pragma once

#include <wx/log.h>

#include <vector>

class ThreadLog : public wxLog
{
public:
    struct Record
    {
        wxLogLevel level;
        wxString message;
    };

    ThreadLog();
    ~ThreadLog() override;
    ThreadLog(const ThreadLog&) = delete;
    ThreadLog& operator=(const ThreadLog&) = delete;

    // The records kept since the last call.
    std::vector<Record> Take();

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    bool m_main; // on the main thread, where the toolkit has no target per thread
    wxLog* m_previous;
    std::vector<Record> m_records;
};
