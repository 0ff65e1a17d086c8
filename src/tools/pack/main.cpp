// foliobox-pack: makes a document package from a folder, the same bytes for
// the same files, then checks it as foliobox-check does. Needs no display.

#include "check/FindingReport.h"
#include "check/PackageChecker.h"
#include "pack/PackageWriter.h"
#include "pictures/PictureDecoders.h"

#include <wx/cmdline.h>
#include <wx/init.h>

#include <cstdio>
#include <string>

namespace
{
// Exit statuses, as foliobox-check's.
constexpr int clean = 0;
// The package has been written and stays in place; it is the check of it that found errors.
constexpr int foundErrors = 1;
// Besides failures to pack, this is returned when the finished package can't be opened for the
// check, so it doesn't prove that no package was written.
constexpr int cannotPack = 2;

// The folder lacks the optional flag, so the parser refuses a command line without it.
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

// Messages go to standard error, which leaves standard output to the report, the help and the
// version.
void Complain(const wxString& text)
{
    std::fprintf(stderr, "foliobox-pack: %s\n", static_cast<const char*>(text.utf8_str()));
}
}

int main(int argc, char** argv)
{
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk())
    {
        std::fprintf(stderr, "foliobox-pack: can't start the toolkit\n");
        return cannotPack;
    }

    wxCmdLineParser arguments(options, argc, argv);
    arguments.SetLogo("Packs a folder of pages and pictures into a Foliobox document package.");
    // The help and the version go to standard output, and win over any other
    // argument, as the help does in the parser.
    for (int i = 1; i < argc; ++i)
    {
        // Done before parsing because the folder is mandatory: "foliobox-pack --version" alone
        // would be refused by the parser.
        const std::string argument = argv[i];
        if (argument == "--")
            break;
        if (argument == "--version")
        {
            std::printf("%s %s\n", "foliobox-pack", FOLIOBOX_VERSION);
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
    case -1:
        return clean;
    default:
        return cannotPack;
    }
    // The parser has accepted the arguments, so the mandatory parameter is there.
    const wxString folder = arguments.GetParam(0);
    // Kept unless --output is given. It is relative to the working directory, not to the folder
    // that is packed.
    wxString output = "foliobox.bin";
    arguments.Found("output", &output);

    PackageWriter writer(folder);
    // The result is held back so that the warnings are printed whether or not the collecting
    // succeeded.
    const bool collected = writer.Collect(output);
    for (const wxString& warning : writer.Warnings())
        Complain("warning: " + warning);
    // Write runs only after a successful Collect, whose list of files it needs. Both add to the
    // same Problems(), so one loop reports either failure.
    if (!collected || !writer.Write(output))
    {
        for (const wxString& problem : writer.Problems())
            Complain(problem);
        Complain("nothing written");
        return cannotPack;
    }

    // The picture decoders that the viewer registers at start-up, in its order.
    RegisterPictureDecoders();
    // Reads the package back from the disk, so the check covers what was really written. The
    // decoders are registered first, as the check needs them for the pictures.
    PackageChecker checker(output, output);
    if (!checker.Check())
    {
        Complain(checker.OpenFailure());
        return cannotPack;
    }
    // These switches shape only the report of the check; warnings from the packing are printed
    // even with --quiet.
    FindingReport::Filter filter;
    filter.errorsOnly = arguments.Found("quiet");
    filter.withInfo = !arguments.Found("no-info");
    const FindingReport report(output, checker.Findings(), checker.GetTotals(), filter);
    const std::string text = report.Text();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return report.Count(Severity::Error) > 0 ? foundErrors : clean;
}
