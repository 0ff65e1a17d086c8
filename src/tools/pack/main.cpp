// foliobox-pack: makes a document package from a folder, the same bytes for
// the same files, then checks it as foliobox-check does. Needs no display.

#include "check/PackageChecker.h"
#include "check/ToolStart.h"
#include "pack/PackageWriter.h"

#include <wx/cmdline.h>

namespace
{
// The folder lacks wxCMD_LINE_PARAM_OPTIONAL, so the parser refuses a command line without it and
// ToolStart ends with status 2. That is why main can take parameter 0 without counting.
const wxCmdLineEntryDesc options[] = {
    {wxCMD_LINE_SWITCH, "h", "help", "show this help and exit", wxCMD_LINE_VAL_NONE,
     wxCMD_LINE_OPTION_HELP},
    {wxCMD_LINE_SWITCH, nullptr, "version", "show the version and exit", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_OPTION, "o", "output", "the package to write (default ./foliobox.bin)",
     wxCMD_LINE_VAL_STRING, 0},
    {wxCMD_LINE_SWITCH, "q", "quiet", "print only the errors of the check", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_SWITCH, nullptr, "no-info", "leave out the information findings of the check",
     wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_PARAM, nullptr, nullptr, "folder", wxCMD_LINE_VAL_STRING, 0},
    wxCMD_LINE_DESC_END,
};
}

int main(int argc, char** argv)
{
    const ToolStart start("foliobox-pack",
                          "Packs a folder of pages and pictures into a Foliobox document package.",
                          options, argc, argv);
    if (const std::optional<int> status = start.Finished())
        return *status;
    const wxCmdLineParser& arguments = start.Arguments();
    const wxString folder = arguments.GetParam(0);
    wxString output = "foliobox.bin";
    // Without the option, output keeps its default, which lies in the current directory and not in
    // the packed folder.
    arguments.Found("output", &output);

    PackageWriter writer(folder);
    // The result is kept so that the warnings are printed first, whether or not the collecting
    // succeeded.
    const bool collected = writer.Collect(output);
    for (const wxString& warning : writer.Warnings())
        start.Complain("warning: " + warning);
    // Write runs only after a successful Collect, and both leave their reasons in Problems().
    if (!collected || !writer.Write(output))
    {
        for (const wxString& problem : writer.Problems())
            start.Complain(problem);
        start.Complain("nothing written");
        return ToolStart::cannotWork;
    }

    // Checks the file just written. It stays in place even when the check finds errors and the
    // status is 1.
    PackageChecker checker(output, output);
    if (!checker.Check())
    {
        start.Complain(checker.OpenFailure());
        return ToolStart::cannotWork;
    }
    return start.Report(checker, output, false);
}
