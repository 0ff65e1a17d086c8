// The start and the end that foliobox-check and foliobox-pack share: the
// toolkit started without a display, the command line read with --help and
// --version on standard output, the readers of a document registered as the
// viewer registers them, and a check's findings printed with the exit
// status that they give.
#pragma once

#include "check/PackageChecker.h"

#include <wx/cmdline.h>
#include <wx/init.h>

#include <optional>

class ToolStart
{
public:
    // Exit statuses of both tools.
    static constexpr int clean = 0;
    static constexpr int foundErrors = 1;
    static constexpr int cannotWork = 2; // no such package or folder, wrong arguments

    // tool: the program's name, which its messages begin with; logo: the line
    // that its help begins with; options: its command line, ending in
    // wxCMD_LINE_DESC_END.
    ToolStart(const char* tool, const char* logo, const wxCmdLineEntryDesc* options, int argc,
              char** argv);
    ToolStart(const ToolStart&) = delete;
    ToolStart& operator=(const ToolStart&) = delete;

    // The status to exit with at once (the help or the version was printed,
    // or the toolkit or the command line failed), or nothing when the tool
    // goes on.
    std::optional<int> Finished() const { return m_finished; }

    const wxCmdLineParser& Arguments() const { return m_arguments; }

    // Writes "tool: text" to the standard error.
    void Complain(const wxString& text) const;

    // Prints the findings of checker about package, as text or as JSON, with
    // only the errors for --quiet and without the information for --no-info;
    // returns the exit status that they give.
    int Report(const PackageChecker& checker, const wxString& package, bool json) const;

private:
    std::optional<int> Start(int argc, char** argv);

    const char* m_tool;
    wxInitializer m_toolkit;
    wxCmdLineParser m_arguments;
    std::optional<int> m_finished;
};
