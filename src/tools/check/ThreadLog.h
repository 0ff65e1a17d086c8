// Keeps what is logged on the thread that made it while it lives, in place
// of the thread's log target, which it gives back when it goes. A thread
// checking pages so logs nothing in the middle of another's output: the
// records are handed back with the page's results, and logged again, in the
// order of the pages, by the thread that reads the package. A finding gives
// the reader's own reason for a failure from what was kept meanwhile.
//
// The toolkit's wxLogChain can't take this place: it always replaces the
// process's target, where a checking thread would catch the messages of
// every other thread, and not the target of its own thread.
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

    // The errors and warnings kept, in order, joined by "; ".
    wxString Reasons() const;
    bool HasReasons() const;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    bool m_main; // on the main thread, where the toolkit has no target per thread
    wxLog* m_previous;
    std::vector<Record> m_records;
};
