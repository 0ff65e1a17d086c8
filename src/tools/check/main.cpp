// foliobox-check: tells the author of a document package what a reader of it
// will hit in the viewer. Needs no display and writes nothing.

#include "check/PackageChecker.h"
#include "check/ProgressLine.h"
#include "check/ToolStart.h"

#include <wx/cmdline.h>

namespace
{
// The parser walks this table until wxCMD_LINE_DESC_END, so a new option goes before it. Help and
// version are listed for the usage text; ToolStart answers their usual spellings before the parser
// runs.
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
}

int main(int argc, char** argv)
{
    const ToolStart start("foliobox-check",
                          "Checks a Foliobox document package and says what its reader will hit.",
                          options, argc, argv);
    if (const std::optional<int> status = start.Finished())
        return *status;
    const wxCmdLineParser& arguments = start.Arguments();
    wxString format = "text";
    // Found leaves format as it is when the option is absent, so "text" stays the default. The
    // comparison below is exact: "JSON" is refused with status 2.
    arguments.Found("format", &format);
    if (format != "text" && format != "json")
    {
        start.Complain("unknown format " + format + " (text or json)");
        return ToolStart::cannotWork;
    }
    const wxString package =
        arguments.GetParamCount() > 0 ? arguments.GetParam(0) : wxString("foliobox.bin");

    PackageChecker checker(package, package);
    bool checked;
    {
        // The inner scope ends the progress line before anything else is printed, as its
        // destructor clears the line from the terminal.
        ProgressLine progress;
        checked = checker.Check(
            [&progress](std::size_t done, std::size_t total) { progress.Show(done, total); });
    }
    // A package that can't be opened gives status 2, apart from the 1 of a package that was read
    // and has errors.
    if (!checked)
    {
        start.Complain(checker.OpenFailure());
        return ToolStart::cannotWork;
    }
    return start.Report(checker, package, format == "json");
}
