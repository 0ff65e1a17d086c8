// foliobox-check: tells the author of a document package what a reader of it
// will hit in the viewer. Needs no display and writes nothing.

#include "check/FindingReport.h"
#include "check/PackageChecker.h"
#include "check/ProgressLine.h"
#include "pictures/PictureDecoders.h"

#include <wx/cmdline.h>
#include <wx/init.h>

#include <cstdio>
#include <string>

namespace
{
// Exit statuses.
constexpr int clean = 0;
// Returned only when the report counts at least one finding of the severity Error; findings of any
// other severity leave the status at clean.
constexpr int foundErrors = 1;
// Covers whatever ends the run before there is a report: the toolkit not starting, arguments the
// parser refuses, an unknown format and a package that the checker can't open.
constexpr int cannotCheck = 2;

// --version stands here for the usage text; main answers it before the parser runs. The parser
// walks the table up to wxCMD_LINE_DESC_END, so new entries go above that.
const wxCmdLineEntryDesc options[] = {
    {wxCMD_LINE_SWITCH, "h", "help", "show this help and exit", wxCMD_LINE_VAL_NONE,
     wxCMD_LINE_OPTION_HELP},
    {wxCMD_LINE_SWITCH, nullptr, "version", "show the version and exit", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_OPTION, nullptr, "format", "text (the default) or json", wxCMD_LINE_VAL_STRING, 0},
    {wxCMD_LINE_SWITCH, "q", "quiet", "print only the errors", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_SWITCH, nullptr, "no-info", "leave out the information findings",
     wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_PARAM, nullptr, nullptr, "package (default ./foliobox.bin)", wxCMD_LINE_VAL_STRING,
     wxCMD_LINE_PARAM_OPTIONAL},
    wxCMD_LINE_DESC_END,
};

// Writes by length and not as a format string, so a percent sign in a finding comes out as it is.
void Print(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}
}

int main(int argc, char** argv)
{
    // Its destructor shuts the toolkit down on each way out of main, so it is declared before the
    // objects that use the toolkit.
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk())
    {
        std::fprintf(stderr, "foliobox-check: can't start the toolkit\n");
        return cannotCheck;
    }

    wxCmdLineParser arguments(options, argc, argv);
    arguments.SetLogo("Checks a Foliobox document package and says what its reader will hit.");
    // The help and the version go to standard output, and win over any other
    // argument, as the help does in the parser.
    for (int i = 1; i < argc; ++i)
    {
        // Looks at the bare arguments without knowing which of them are values: "--format xml
        // --version" prints the version and returns 0, though xml alone would be refused. After
        // "--" the rest is left to the parser.
        const std::string argument = argv[i];
        if (argument == "--")
            break;
        if (argument == "--version")
        {
            std::printf("%s %s\n", "foliobox-check", FOLIOBOX_VERSION);
            return clean;
        }
        if (argument == "-h" || argument == "--help")
        {
            const std::string usage = arguments.GetUsageString().utf8_string();
            std::fwrite(usage.data(), 1, usage.size(), stdout);
            return clean;
        }
    }
    switch (arguments.Parse())
    {
    case 0:
        break;
    case -1: // the help was asked for and shown
        return clean;
    default:
        return cannotCheck;
    }
    // Found writes to format only when the option was given, so "text" stays as the default. The
    // comparison minds letter case: "JSON" is refused.
    wxString format = "text";
    arguments.Found("format", &format);
    if (format != "text" && format != "json")
    {
        std::fprintf(stderr, "foliobox-check: unknown format %s (text or json)\n",
                     static_cast<const char*>(format.utf8_str()));
        return cannotCheck;
    }
    const wxString package =
        arguments.GetParamCount() > 0 ? arguments.GetParam(0) : wxString("foliobox.bin");

    // The picture decoders that the viewer registers at start-up, in its order.
    RegisterPictureDecoders();
    PackageChecker checker(package, package);
    bool checked;
    {
        // The block ends the progress line's life before the failure message or the report is
        // written.
        ProgressLine progress;
        checked = checker.Check(
            [&progress](std::size_t done, std::size_t total) { progress.Show(done, total); });
    }
    // False means that the check could not be made, which is kept apart from a check that finds
    // errors.
    if (!checked)
    {
        std::fprintf(stderr, "foliobox-check: %s\n",
                     static_cast<const char*>(checker.OpenFailure().utf8_str()));
        return cannotCheck;
    }

    FindingReport::Filter filter;
    filter.errorsOnly = arguments.Found("quiet");
    // The switch is negative and the filter positive, so without --no-info the information
    // findings stay in.
    filter.withInfo = !arguments.Found("no-info");
    const FindingReport report(package, checker.Findings(), checker.GetTotals(), filter);
    Print(format == "json" ? report.Json() : report.Text());
    return report.Count(Severity::Error) > 0 ? foundErrors : clean;
}
