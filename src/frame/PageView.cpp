// Loading a page without the working-directory error of the view's fallback.

#include "frame/PageView.h"

#include <wx/log.h>

#include <cstring>

namespace
{
// While it lives, passes every log message on to the log target that was
// active before it, except the working-directory error. The view never needs
// the working directory changed (it reads pages through the file system), so
// that error only ever comes from the fallback's look at the false drive.
class WorkingDirectoryErrorFilter : public wxLog
{
public:
    WorkingDirectoryErrorFilter() : m_next(wxLog::GetActiveTarget())
    {
        wxLog::SetActiveTarget(this);
    }

    ~WorkingDirectoryErrorFilter() override
    {
        wxLog::SetActiveTarget(m_next);
    }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override
    {
        if (info.func && std::strcmp(info.func, "wxSetWorkingDirectory") == 0)
            return;
        if (m_next)
            m_next->LogRecord(level, msg, info);
    }

private:
    wxLog* m_next;
};
}

bool PageView::LoadPage(const wxString& location)
{
    WorkingDirectoryErrorFilter filter;
    return wxHtmlWindow::LoadPage(location);
}
