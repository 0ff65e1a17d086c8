// The two tools as their users run them: exit statuses, the output formats,
// the JSON against its published schema, and packing that is reproducible
// and refuses what the viewer couldn't read.

#include "ToolRun.h"
#include "support/TestPackage.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>

#include <unistd.h>

namespace
{
// The path in check is also put between single quotes in a command line that a shell reads, in
// CountsEntriesOnATerminalOnly, so it must hold no single quote itself.
const std::string check = FOLIOBOX_CHECK;
const std::string pack = FOLIOBOX_PACK;
const std::string samplePackage = FOLIOBOX_SAMPLE_PACKAGE;
const std::string sampleFiles = FOLIOBOX_SAMPLE_FILES;

// A package with one error (a broken link), warnings and information.
std::string FaultyPackage()
{
    // The counts in the tests rest on these four pages. help.htm has an empty title, which gives
    // the no-title warning, and the link to gone.htm gives the error. help.htm and about.htm have
    // to be there, because a package without them gets further errors and the error count would no
    // longer be 1.
    const std::string folder = FreshFolder();
    TestPackage()
        .Add("main.htm",
             HtmlPage("Home", "<a href=\"gone.htm\">x</a> <a href=\"http://a.org\">y</a>"))
        .Add("help.htm", HtmlPage("", "x"))
        .Add("about.htm", HtmlPage("About", "x"))
        .Add("orphan.htm", HtmlPage("Orphan", "x"))
        .Write(folder + "/foliobox.bin");
    return folder;
}

// A newline at the end adds no empty last line, so "a\n" and "a" both give one line, and empty
// text gives none. Blank lines in between are kept as empty strings, which ReadmeExample needs to
// find the end of an example.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void CopyFolder(const std::string& from, const std::string& to)
{
    // The copies get the time of copying, not that of their sources. No overwrite option is given,
    // so a file that already exists at the target makes this throw; callers pass a name that is
    // new in a fresh folder.
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

// Five pages, each with a link to one missing page and one into a folder
// outside the package.
std::string GroupedPackage()
{
    const std::string folder = FreshFolder();
    TestPackage package;
    package
        .Add("main.htm", HtmlPage("Home", "<a href=\"help.htm\">c</a><a href=\"about.htm\">a</a>"))
        .Add("help.htm", HtmlPage("Contents", ""))
        .Add("about.htm", HtmlPage("About", ""));
    for (int i = 0; i < 5; ++i)
        package.Add("p" + std::to_string(i) + ".htm",
                    HtmlPage("Page", "<a href=\"gone.htm\">g</a>\n<a href=\"../sibling/s" +
                                         std::to_string(i) +
                                         ".htm\">s</a>\n<a href=\"https://example.org/p" +
                                         std::to_string(i) + "\">site</a>"));
    package.Write(folder + "/foliobox.bin");
    return folder;
}

// The lines of the README's example that follows the line "    $ COMMAND",
// up to the first blank line, without their indent.
std::vector<std::string> ReadmeExample(const std::string& command)
{
    // Stays empty when the README has no such command line. The callers check for that first, as a
    // comparison could otherwise fail without saying why, or a loop over the example pass with
    // nothing compared.
    std::vector<std::string> lines;
    bool inExample = false;
    for (const std::string& line : LinesOf(ReadFileBytes(FOLIOBOX_README)))
    {
        if (inExample && line.empty())
            break;
        // A line of the example that is not blank must be at least four characters long, or substr
        // throws.
        if (inExample)
            lines.push_back(line.substr(4));
        // Set after the line has been handled, so that the command's own line isn't taken as the
        // first line of its output. The whole line must match: a command with one more option is
        // another example.
        inExample = inExample || line == "    $ " + command;
    }
    return lines;
}
}

TEST(CheckCommand, SampleDocumentChecksClean)
{
    const ToolRun run = RunTool(check, {"--no-info", samplePackage});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> lines = LinesOf(run.out);
    // With information left out, a document without errors or warnings prints its summary and
    // nothing else. The assertion stops the test here, before lines[0] is read from an empty list.
    ASSERT_EQ(lines.size(), 1u) << run.out;
    EXPECT_NE(lines[0].find(": 0 errors, 0 warnings, "), std::string::npos) << run.out;
}

TEST(CheckCommand, TextIsOneFindingALineAndASummary)
{
    const std::string folder = FaultyPackage();
    // The default package is foliobox.bin in the working folder.
    const ToolRun run = RunTool(check, {}, folder);
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), 5u) << run.out;
    // The line number is optional, since a finding can concern a page as a whole: "help.htm:
    // warning: ... [no-title]" matches as well as "main.htm:1: error: ... [broken-link]".
    // regex_match takes the whole line, so nothing may follow the code in brackets.
    const std::regex finding(R"([^:]+(:[0-9]+)?: (error|warning|info): .+ \[[a-z-]+\])");
    // Stops before the last line, which is the summary and has another form. Of the 5 lines, those
    // at 0 to 3 are matched.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(std::regex_match(lines[i], finding)) << lines[i];
    // rfind with position 0 can match at the start and nowhere else, so a result of 0 means that
    // the line begins with this text.
    EXPECT_EQ(lines[0].rfind("help.htm: warning: ", 0), 0u) << run.out;
    EXPECT_EQ(lines[1].rfind("main.htm:1: error: ", 0), 0u) << run.out;
    // What follows the last comma is taken from the line itself, so the test fixes all fields up
    // to "2 links" and leaves the last one open. The two links are the broken one and the one to
    // the site, both in main.htm.
    EXPECT_EQ(lines[4], "foliobox.bin: 1 error, 2 warnings, 1 info; 4 entries, 4 pages, "
                        "0 pictures, 2 links, " +
                            lines[4].substr(lines[4].rfind(", ") + 2));

    // --quiet drops the summary along with the warnings and information, so the error is the sole
    // line left. The status still tells of the error.
    const ToolRun quiet = RunTool(check, {"--quiet"}, folder);
    EXPECT_EQ(quiet.status, 1);
    EXPECT_EQ(LinesOf(quiet.out), std::vector<std::string>{lines[1]});
    // One error, two warnings and the summary make four lines; the information is gone.
    const ToolRun noInfo = RunTool(check, {"--no-info"}, folder);
    EXPECT_EQ(LinesOf(noInfo.out).size(), 4u) << noInfo.out;
}

TEST(CheckCommand, JsonFollowsItsSchema)
{
    const std::string folder = FaultyPackage();
    const ToolRun run = RunTool(check, {"--format=json", "foliobox.bin"}, folder);
    EXPECT_EQ(run.status, 1);
    // The report goes through a file in the folder that Python is run in, which is why the script
    // can be given its bare name.
    WriteFile(folder + "/findings.json", run.out);
    // The schema is first checked against the draft's own rules, since a faulty schema could let a
    // faulty report through. Either check raises an exception on failure, which ends Python with a
    // status other than 0 and puts the reason on its error output. With -c, sys.argv[0] is "-c"
    // itself, so the schema is argv[1] and the report argv[2].
    const ToolRun validation =
        RunTool("python3",
                {"-c",
                 "import json, sys, jsonschema\n"
                 "schema = json.load(open(sys.argv[1]))\n"
                 "jsonschema.Draft202012Validator.check_schema(schema)\n"
                 "report = json.load(open(sys.argv[2]))\n"
                 "jsonschema.validate(report, schema, cls=jsonschema.Draft202012Validator)\n"
                 "print(len(report['findings']), report['counts']['error'], "
                 "report['findings'][0]['code'])\n",
                 FOLIOBOX_CHECK_SCHEMA, "findings.json"},
                folder);
    EXPECT_EQ(validation.status, 0) << validation.err;
    // Four findings in all, one of them an error, and the first is that of help.htm, as in the
    // text output.
    EXPECT_EQ(validation.out, "4 1 no-title\n");
}

// Links of many pages to one missing entry, into a folder outside the
// package, or to one site, are one line each in the text; the JSON keeps
// every one.
TEST(CheckCommand, GroupsFindingsOfOneTarget)
{
    const std::string folder = GroupedPackage();

    const ToolRun run = RunTool(check, {"--quiet"}, folder);
    EXPECT_EQ(run.status, 1);
    // Each group's line stands at its first link, names three places and counts the others: 5
    // links less 3 named leaves "2 more". The links to ../sibling/s0.htm to s4.htm have five
    // different targets and are grouped by their folder. The links to the site are warnings, which
    // --quiet leaves out.
    EXPECT_EQ(
        LinesOf(run.out),
        (std::vector<std::string>{
            "p0.htm:1: error: 5 links look for \"gone.htm\" (p0.htm:1, p1.htm:1, p2.htm:1 "
            "and 2 more); the first: the link to \"gone.htm\" leads to no entry "
            "[broken-link]",
            "p0.htm:2: error: 5 links look for \"../sibling/\", outside the package (p0.htm:2, "
            "p1.htm:2, p2.htm:2 and 2 more); the first: the link to \"../sibling/s0.htm\" "
            "leads to no entry; it leads out of the package, into \"../sibling/\" "
            "[broken-link]"}))
        << run.out;
    // Looked for within the output and not compared whole, because the two error lines and the
    // summary are printed as well.
    const ToolRun all = RunTool(check, {"--no-info"}, folder);
    EXPECT_NE(all.out.find("p0.htm:3: warning: 5 links lead to \"https://example.org/\", which "
                           "the viewer can't follow (p0.htm:3, p1.htm:3, p2.htm:3 and 2 more); "
                           "the first: the link to \"https://example.org/p0\" leads out of the "
                           "package (https), where the viewer can't follow it [unfollowable-link]"),
              std::string::npos)
        << all.out;

    const ToolRun json = RunTool(check, {"--format=json", "--no-info"}, folder);
    WriteFile(folder + "/findings.json", json.out);
    // The set of group numbers shows that every finding refers to one of the three groups and that
    // no group is without findings. A finding without a group would raise a KeyError, and the
    // output would be empty.
    const ToolRun summary = RunTool(
        "python3",
        {"-c",
         "import json, sys\n"
         "report = json.load(open(sys.argv[1]))\n"
         "print(len(report['findings']), [(g['target'], g['count']) for g in report['groups']],\n"
         "      sorted({f['group'] for f in report['findings']}))\n",
         "findings.json"},
        folder);
    EXPECT_EQ(summary.out,
              "15 [('gone.htm', 5), ('../sibling/', 5), ('https://example.org/', 5)] [0, 1, 2]\n")
        << summary.err;
}

// Status 2 means that no check took place: the file can't be opened or the command line is wrong.
// Status 1 means that the package was checked and has errors, which scripts must be able to tell
// apart.
TEST(CheckCommand, ExitStatusTwoWhenItCannotCheck)
{
    const std::string folder = FreshFolder();
    // With the system's reason.
    const ToolRun none = RunTool(check, {}, folder);
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err, "foliobox-check: can't open foliobox.bin: No such file or directory\n");
    const ToolRun aFolder = RunTool(check, {"."}, folder);
    EXPECT_EQ(aFolder.status, 2);
    EXPECT_EQ(aFolder.err, "foliobox-check: can't open .: Is a directory\n");
    EXPECT_EQ(RunTool(check, {"--format=xml", samplePackage}).status, 2);
    EXPECT_EQ(RunTool(check, {"--no-such-option", samplePackage}).status, 2);
    EXPECT_EQ(RunTool(check, {"a.bin", "b.bin"}).status, 2);
    // A file that opens but isn't a ZIP archive is checked, and fails.
    WriteFile(folder + "/foliobox.bin", "plain text");
    const ToolRun run = RunTool(check, {}, folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("[not-a-zip]"), std::string::npos) << run.out;
}

TEST(PackCommand, SampleDocumentIsReproducedByteForByte)
{
    // The same files, copied afresh so that their times differ, and packed
    // elsewhere, give the build's package exactly.
    const std::string folder = FreshFolder();
    CopyFolder(sampleFiles, folder + "/pages");
    // ZIP entries hold a modification time. Were the files' own times stored, this change would
    // alter the bytes of the package and the comparison below would fail.
    std::filesystem::last_write_time(folder + "/pages/main.htm",
                                     std::filesystem::file_time_type::clock::now());
    const ToolRun run = RunTool(pack, {"pages", "-o", "again.bin"}, folder);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(ReadFileBytes(folder + "/again.bin"), ReadFileBytes(samplePackage));
    // The packer checks what it has written and prints the summary under the name of the output
    // file.
    EXPECT_NE(run.out.find("again.bin: 0 errors, 0 warnings"), std::string::npos) << run.out;
}

TEST(PackCommand, PicturesAreStoredPagesDeflatedInNameOrder)
{
    const std::string folder = FreshFolder();
    std::filesystem::create_directories(folder + "/doc/img");
    WriteFile(folder + "/doc/main.htm", HtmlPage("Home", "<img src=\"img/a.png\">"));
    WriteFile(folder + "/doc/img/a.png", EncodedPicture("png", 2, 2, 1, 2, 3));
    // The capital Z tests the order. By character code "Z" comes before "i" and "m", so Zeta.txt
    // is expected first; an order that ignores letter case would put it last.
    WriteFile(folder + "/doc/Zeta.txt", std::string(2000, 't'));
    const ToolRun run = RunTool(pack, {"doc"}, folder);
    // Written, but the check finds help.htm and about.htm missing.
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find("help.htm: error: "), std::string::npos) << run.out;

    // The ZIP stream reads from the file stream by reference, so the file stream is declared first
    // and is destroyed last.
    wxFFileInputStream file(folder + "/foliobox.bin");
    wxZipInputStream zip(file);
    std::vector<std::pair<wxString, int>> entries;
    // The caller owns each entry that GetNextEntry returns, hence the unique_ptr. A null pointer
    // after the last entry ends the loop.
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()})
        entries.emplace_back(entry->GetName(wxPATH_UNIX), entry->GetMethod());
    EXPECT_EQ(entries, (std::vector<std::pair<wxString, int>>{{"Zeta.txt", wxZIP_METHOD_DEFLATE},
                                                              {"img/a.png", wxZIP_METHOD_STORE},
                                                              {"main.htm", wxZIP_METHOD_DEFLATE}}));
}

TEST(PackCommand, LeavesItsOwnOutputOutOfTheFolder)
{
    const std::string folder = FreshFolder();
    WriteFile(folder + "/main.htm", HtmlPage("Home", ""));
    ASSERT_EQ(RunTool(pack, {"--quiet", "."}, folder).status, 1); // no help.htm, no about.htm
    // The second run finds this package in the very folder it packs. If it took it in as an entry,
    // the result would differ from the first and grow with each run.
    const std::string first = ReadFileBytes(folder + "/foliobox.bin");
    ASSERT_EQ(RunTool(pack, {"--quiet", "."}, folder).status, 1);
    EXPECT_EQ(ReadFileBytes(folder + "/foliobox.bin"), first);
}

TEST(PackCommand, RefusesWhatTheViewerCouldNotReadAndWritesNothing)
{
    struct Refusal
    {
        const char* file;
        const char* complaint;
    };
    // In a link, "#" starts the fragment, so "part#1.htm" would ask for "part", and the "a:" of
    // "a:b.htm" would be read as a scheme. The third case has a main page in a subfolder and in
    // other letter case, which must not count as main.htm.
    const Refusal refusals[] = {
        {"part#1.htm", "part#1.htm: no link could reach this file"},
        {"a:b.htm", "a:b.htm: no link could reach this file"},
        {"pages/Main.htm", "there is no main.htm"},
    };
    for (const Refusal& refusal : refusals)
    {
        SCOPED_TRACE(refusal.file);
        const std::string folder = FreshFolder();
        std::filesystem::create_directories(folder + "/doc/pages");
        // The other two cases get a main.htm, so that the odd name is the one reason to refuse.
        if (std::string(refusal.file) != "pages/Main.htm")
            WriteFile(folder + "/doc/main.htm", HtmlPage("Home", ""));
        WriteFile(folder + "/doc/" + refusal.file, HtmlPage("Other", ""));
        // An older package at the default output name shows whether a refused run touches what is
        // already there.
        WriteFile(folder + "/foliobox.bin", "the package of before");
        const ToolRun run = RunTool(pack, {"doc"}, folder);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(refusal.complaint), std::string::npos) << run.err;
        EXPECT_EQ(ReadFileBytes(folder + "/foliobox.bin"), "the package of before");
        // The two entries are doc and foliobox.bin. A temporary file left behind by the refused
        // run would make three.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                                std::filesystem::directory_iterator()),
                  2);
    }
    // No folder to pack is given at all, which is a wrong command line.
    EXPECT_EQ(RunTool(pack, {}).status, 2);
}

// Each refusal names the file or folder it concerns and the system's reason,
// and writes nothing: not the package, not over a file of the folder. What
// the system refuses to its user is tried as a user other than root, whom
// permissions don't stop.
TEST(PackCommand, RefusalsNameTheCauseAndWriteNothing)
{
    struct Refusal
    {
        const char* name;
        std::vector<std::string> arguments;
        const char* complaint;
        // Run after the usual files are in place, with the path of doc, to bring about the fault
        // of the case. The empty default means that the usual files are enough.
        std::function<void(const std::string& doc)> prepare = nullptr;
        bool asUser = false; // run as a user whom permissions stop
    };
    namespace fs = std::filesystem;
    // The paths in the arguments are relative to the folder that holds doc, where the tool is run.
    // A prepare function reaches that folder as doc + "/..". In OutputIsAFolder, "doc/pages/.." is
    // doc itself under another name, so comparing the paths as text would not find it out.
    const Refusal refusals[] = {
        {"OutputOverAPageOfTheFolder",
         {"doc", "-o", "doc/page.htm"},
         "doc/page.htm: can't be written inside the folder that is packed, doc"},
        {"OutputInASubfolder",
         {"doc", "-o", "doc/pages/out.bin"},
         "doc/pages/out.bin: can't be written inside the folder that is packed"},
        {"OutputInNoFolder",
         {"doc", "-o", "no-such/out.bin"},
         "no-such/out.bin: can't be written: No such file or directory"},
        {"OutputIsAFolder",
         {"doc", "-o", "doc/pages/.."},
         "doc/pages/..: can't be written inside the folder"},
        {"OutputIsAnotherFolder",
         {"doc", "-o", "elsewhere"},
         "elsewhere: can't be written: Is a directory",
         [](const std::string& doc) { fs::create_directory(doc + "/../elsewhere"); }},
        {"OutputInReadOnlyFolder",
         {"doc", "-o", "read-only/out.bin"},
         "read-only/out.bin: can't be written: Permission denied",
         [](const std::string& doc) {
             fs::create_directory(doc + "/../read-only");
             // Reading and entering are allowed to everyone and writing to no one, so the refusal
             // concerns the creation of the file and not the way to it.
             fs::permissions(doc + "/../read-only", fs::perms(0555));
         },
         true},
        {"UnreadableSubfolder",
         {"doc"},
         "pages: can't be read: Permission denied",
         [](const std::string& doc) { fs::permissions(doc + "/pages", fs::perms::none); },
         true},
        {"UnreadableFile",
         {"doc"},
         "pages/one.htm: can't be read: Permission denied",
         [](const std::string& doc) { fs::permissions(doc + "/pages/one.htm", fs::perms::none); },
         true},
        {"FileForFolder", {"doc/main.htm"}, "doc/main.htm: can't be packed: Not a directory"},
        {"NoSuchFolder", {"gone"}, "gone: can't be packed: No such file or directory"},
        {"NameNotUtf8",
         {"doc"},
         "pages/caf\\xE9.htm: the name isn't UTF-8",
         [](const std::string& doc) { std::ofstream(doc + "/pages/caf\xE9.htm") << "x"; }},
        {"MainInOtherCase",
         {"doc"},
         "doc: there is no main.htm, the page that the viewer opens; there is \"Main.htm\", but "
         "entry names are matched in their letter case",
         [](const std::string& doc) { fs::rename(doc + "/main.htm", doc + "/Main.htm"); }},
    };
    const bool root = geteuid() == 0;
    for (const Refusal& refusal : refusals)
    {
        SCOPED_TRACE(refusal.name);
        const std::string folder = FreshFolder();
        const std::string doc = folder + "/doc";
        fs::create_directories(doc + "/pages");
        WriteFile(doc + "/main.htm", HtmlPage("Home", ""));
        WriteFile(doc + "/page.htm", "the author's page");
        WriteFile(doc + "/pages/one.htm", HtmlPage("One", ""));
        WriteFile(folder + "/foliobox.bin", "the package of before");
        if (refusal.prepare)
            refusal.prepare(doc);
        // A copy, since the table is constant and the arguments for setpriv may be put in front.
        std::vector<std::string> arguments = refusal.arguments;
        std::string tool = pack;
        if (refusal.asUser && root)
        {
            // These folders were made by root. The other user must be able to enter them and write
            // there, or the run would fail for that reason and not for the one that the case
            // prepared. The change isn't recursive, so the permissions that prepare set on pages
            // and its files stay.
            fs::permissions(folder, fs::perms::all);
            fs::permissions(doc, fs::perms::all);
            // setpriv takes its options first, then the program and its arguments: "setpriv
            // --reuid=65534 ... foliobox-pack doc". It becomes that program, so the status is the
            // packer's own. --clear-groups drops root's supplementary groups, which could still
            // grant access.
            arguments.insert(arguments.begin(),
                             {"--reuid=65534", "--regid=65534", "--clear-groups", pack});
            tool = "setpriv";
        }
        const ToolRun run = RunTool(tool, arguments, folder);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find(refusal.complaint), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("nothing written"), std::string::npos) << run.err;
        EXPECT_EQ(ReadFileBytes(folder + "/foliobox.bin"), "the package of before");
        EXPECT_EQ(ReadFileBytes(doc + "/page.htm"), "the author's page");
        std::error_code ignored;
        // UnreadableSubfolder has taken all permissions from pages. Unless they are given back, a
        // user other than root couldn't look inside, and exists would throw instead of answering.
        // The overload with an error code doesn't throw.
        fs::permissions(doc + "/pages", fs::perms::all, ignored);
        EXPECT_FALSE(fs::exists(doc + "/pages/out.bin"));
    }
}

// Symbolic links are followed while they stay inside the folder; one that
// leads out of it or back to a folder that holds it is left out, with a
// warning, and the rest is packed.
TEST(PackCommand, FollowsSymbolicLinksInsideTheFolderOnly)
{
    namespace fs = std::filesystem;
    const std::string folder = FreshFolder();
    const std::string doc = folder + "/doc";
    fs::create_directories(doc + "/pages");
    WriteFile(doc + "/main.htm", HtmlPage("Home", ""));
    WriteFile(doc + "/pages/one.htm", HtmlPage("One", ""));
    WriteFile(folder + "/secret.txt", "outside");
    // A symbolic link's target is relative to the folder that holds the link, so this one leads to
    // doc/pages/one.htm.
    fs::create_symlink("pages/one.htm", doc + "/alias.htm");
    fs::create_directory_symlink("pages", doc + "/chapters");
    // From doc, ".." is the folder around it, so this link leaves what is packed although its own
    // name lies inside.
    fs::create_symlink("../secret.txt", doc + "/secret.txt");
    // Leads from doc/pages back to doc. Following it would go round without end: pages/up/pages/up
    // and so on.
    fs::create_directory_symlink("..", doc + "/pages/up");

    const ToolRun run = RunTool(pack, {"--quiet", "doc", "-o", "out.bin"}, folder);
    EXPECT_EQ(run.status, 1) << run.err; // written; help.htm and about.htm are missing
    EXPECT_NE(run.err.find("warning: secret.txt: left out, a symbolic link to "), std::string::npos)
        << run.err;
    EXPECT_NE(
        run.err.find("warning: pages/up: left out, a symbolic link to a folder that holds it"),
        std::string::npos)
        << run.err;
    wxFFileInputStream file(folder + "/out.bin");
    wxZipInputStream zip(file);
    std::vector<wxString> names;
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()})
        names.push_back(entry->GetName(wxPATH_UNIX));
    // A followed link is packed under its own name, so the one page on disk gives three entries,
    // through alias.htm, chapters and pages. Neither secret.txt nor anything below pages/up is
    // among them.
    EXPECT_EQ(names, (std::vector<wxString>{"alias.htm", "chapters/one.htm", "main.htm",
                                            "pages/one.htm"}));
}

TEST(CheckCommand, CountsEntriesOnATerminalOnly)
{
    const std::string folder = FreshFolder();
    TestPackage package;
    package.Add("main.htm", HtmlPage("Home", ""));
    // With main.htm this makes the 2501 entries that the progress message is expected to count.
    for (int i = 0; i < 2500; ++i)
        package.Add("p" + std::to_string(i) + ".htm", HtmlPage("Page", ""),
                    TestPackage::Method::Stored);
    package.Write(folder + "/foliobox.bin");

    // Here the error output is captured and is no terminal, so no progress may show up in it.
    EXPECT_EQ(RunTool(check, {"--quiet"}, folder).err, "");
    // script gives the check a terminal, which its output goes to.
    const ToolRun onTerminal =
        RunTool("script", {"-qfec", "'" + check + "' --quiet foliobox.bin", "/dev/null"}, folder);
    // The message is looked for in the standard output because script passes on all that reaches
    // its terminal, the error output included. Its own record of the session goes to /dev/null, so
    // no file is left.
    EXPECT_NE(onTerminal.out.find("foliobox-check: 2501 of 2501 entries read"), std::string::npos)
        << onTerminal.out;
}

// The help and the version go to standard output with status 0, whatever
// else is given; an unknown option is still an error.
TEST(ToolCommands, HelpAndVersion)
{
    for (const std::string& tool : {check, pack})
    {
        // Takes what follows the last slash. Without a slash, rfind gives npos, and npos + 1 wraps
        // to 0, which keeps the whole path.
        const std::string name = tool.substr(tool.rfind('/') + 1);
        SCOPED_TRACE(name);
        const ToolRun version = RunTool(tool, {"--version"});
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, name + " " + FOLIOBOX_VERSION + "\n");
        const ToolRun help = RunTool(tool, {"no-such-thing", "--help"});
        EXPECT_EQ(help.status, 0);
        // The usage must begin right after the first line break, that is, at the start of the
        // second line.
        EXPECT_EQ(help.out.find("Usage: " + name + " "), help.out.find('\n') + 1) << help.out;
        EXPECT_EQ(help.err, "");
        // A name that merely begins like a known option isn't accepted for it.
        EXPECT_EQ(RunTool(tool, {"--versions"}).status, 2);
    }
}

// The README's examples are what the tools print, for the folder of pages
// that the README names.
TEST(ToolCommands, ReadmeExamplesAreTheToolsOutput)
{
    const std::string folder = FreshFolder();
    // The copy has to be called guide, as the README's commands name it and the output is compared
    // word for word.
    CopyFolder(FOLIOBOX_GUIDE_FOLDER, folder + "/guide");
    const ToolRun packed = RunTool(pack, {"guide", "-o", "guide.bin"}, folder);
    EXPECT_EQ(packed.status, 1) << packed.err;
    const std::vector<std::string> example = ReadmeExample("foliobox-pack guide -o guide.bin");
    ASSERT_FALSE(example.empty());
    // The whole output is compared, so a line more or less in the README fails as well.
    EXPECT_EQ(LinesOf(packed.out), example);

    // The JSON example leaves out what "..." stands for; the rest is shown
    // as the tool prints it, in its order.
    const ToolRun json = RunTool(check, {"--format=json", "--quiet", "guide.bin"}, folder);
    const std::vector<std::string> printed = LinesOf(json.out);
    const std::vector<std::string> jsonExample =
        ReadmeExample("foliobox-check --format=json --quiet guide.bin");
    ASSERT_FALSE(jsonExample.empty());
    // The search moves forward through the printed lines and doesn't go back, which is what tests
    // the order.
    auto next = printed.begin();
    for (const std::string& line : jsonExample)
    {
        // Keeps what comes before a shortened string: of a line such as "name": "...", the part up
        // to the opening quote of the value is compared. A line without one is kept whole, since
        // find then gives npos.
        std::string shown = line.substr(0, line.find("\"..."));
        if (line.find("...") != std::string::npos && line.find("\"...") == std::string::npos)
            continue; // lines left out
        // A printed line need only begin with the part shown, so what the README shortened may
        // have any ending.
        next = std::find_if(next, printed.end(),
                            [&shown](const std::string& p) { return p.rfind(shown, 0) == 0; });
        EXPECT_NE(next, printed.end()) << "not printed, or not in this order: " << line << "\n"
                                       << json.out;
        if (next == printed.end())
            break;
        // Steps past the line just matched, so that two equal lines in the README need two printed
        // ones. The break above keeps this from moving beyond the end.
        ++next;
    }

    const std::vector<std::string> grouped =
        LinesOf(RunTool(check, {"--quiet"}, GroupedPackage()).out);
    const std::vector<std::string> groupExample = ReadmeExample("foliobox-check --quiet");
    // The README shows a single line for this command, that of the links to gone.htm, which is the
    // first of the groups.
    ASSERT_EQ(groupExample.size(), 1u);
    ASSERT_FALSE(grouped.empty());
    EXPECT_EQ(grouped[0], groupExample[0]);
}
