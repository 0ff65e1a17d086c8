// Starting and ending a tool for authors.

#include "check/ToolStart.h"

#include "check/FindingReport.h"
#include "package/DocumentReaders.h"

#include <cstdio>
#include <string>

namespace
{
void Print(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}
}

ToolStart::ToolStart(const char* tool, const char* logo, const wxCmdLineEntryDesc* options,
                     int argc, char** argv)
    : m_tool(tool), m_toolkit(argc, argv), m_arguments(options, argc, argv)
{
    m_arguments.SetLogo(logo);
    // Start uses the toolkit and the parser, so it runs here, after the member initialisers have
    // built both.
    m_finished = Start(argc, argv);
}

std::optional<int> ToolStart::Start(int argc, char** argv)
{
    if (!m_toolkit.IsOk())
    {
        Complain("can't start the toolkit");
        return cannotWork;
    }
    // The help and the version go to standard output, and win over any other
    // argument, as the help does in the parser.
    for (int i = 1; i < argc; ++i)
    {
        // The arguments are scanned before the parser sees them, so --version wins even beside a
        // wrong option. A "--" ends the options: in "-- --version" the second word is left to the
        // parser as a parameter.
        const std::string argument = argv[i];
        if (argument == "--")
            break;
        if (argument == "--version")
        {
            Print(std::string(m_tool) + " " + FOLIOBOX_VERSION + "\n");
            return clean;
        }
        if (argument == "-h" || argument == "--help")
        {
            Print(m_arguments.GetUsageString().utf8_string());
            return clean;
        }
    }
    // Parse gives 0 for a usable command line, -1 for the help and a positive number for a syntax
    // error.
    switch (m_arguments.Parse())
    {
    case 0:
        break;
    case -1: // the help was asked for and shown
        return clean;
    default:
        return cannotWork;
    }
    RegisterDocumentReaders(DocumentReader::Check);
    return std::nullopt;
}

void ToolStart::Complain(const wxString& text) const
{
    std::fprintf(stderr, "%s: %s\n", m_tool, static_cast<const char*>(text.utf8_str()));
}

int ToolStart::Report(const PackageChecker& checker, const wxString& package, bool json) const
{
    FindingReport::Filter filter;
    // Both tools' option tables must declare quiet and no-info, since the parser asserts on a name
    // that it doesn't know.
    filter.errorsOnly = m_arguments.Found("quiet");
    filter.withInfo = !m_arguments.Found("no-info");
    const FindingReport report(package, checker.Findings(), checker.GetTotals(), filter);
    Print(json ? report.Json() : report.Text());
    // Only findings of severity Error give status 1; a report with none of them ends in 0.
    return report.Count(Severity::Error) > 0 ? foundErrors : clean;
}
