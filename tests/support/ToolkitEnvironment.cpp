// Toolkit start-up and shut-down for the test program. The application
// object is the program's own MyApp; each test runs its OnInit itself.

#include "support/ToolkitEnvironment.h"

#include "app/MyApp.h"

#include <wx/init.h>

#include <cstdlib>
#include <iostream>

namespace
{
// A toolkit assertion is a test failure, not a dialog that blocks the run.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assertion in " << func.utf8_string() << ": "
                                          << cond.utf8_string() << " " << msg.utf8_string();
}
}

ToolkitEnvironment::ToolkitEnvironment(int argc, char** argv) : m_argc(argc), m_argv(argv) {}

void ToolkitEnvironment::SetUp()
{
    if (!std::getenv("DISPLAY"))
    {
        std::cerr << "These tests drive real windows: run them under an X server (xvfb-run).\n";
        std::exit(EXIT_FAILURE);
    }
    wxApp::SetInstance(new MyApp);
    if (!wxEntryStart(m_argc, m_argv))
    {
        std::cerr << "The toolkit could not start on DISPLAY=" << std::getenv("DISPLAY") << "\n";
        std::exit(EXIT_FAILURE);
    }
    wxSetAssertHandler(FailOnAssert);
}

void ToolkitEnvironment::TearDown()
{
    wxEntryCleanup();
}
