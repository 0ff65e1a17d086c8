// One small package for each kind of finding, each checked with the real
// package reader, and the finding's code, entry and line asserted; and
// packages that the viewer reads without trouble, which must check clean.

#include "ToolRun.h"
#include "check/PackageChecker.h"
#include "package/PackageFSHandler.h"
#include "package/WholeStream.h"
#include "page/PageCharset.h"
#include "page/PagePreparation.h"
#include "support/CraftedPictures.h"
#include "support/TestPackage.h"
#include "support/ZipPatch.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/filesys.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>

namespace
{
using Entries = std::map<std::string, std::string>;

std::string Page(const std::string& body)
{
    return HtmlPage("A page", body);
}

// A package that checks clean: the three pages, linking one another.
Entries CleanEntries()
{
    // main.htm links both other pages, and each of them links back, so no page is left unreached.
    // A case that replaces main.htm loses those links unless it repeats them.
    return {
        {"main.htm", Page("<a href=\"help.htm\">Contents</a> <a href=\"about.htm\">About</a>")},
        {"help.htm", Page("<a href=\"main.htm\">Home</a>")},
        {"about.htm", Page("<a href=\"main.htm\">Home</a>")},
    };
}

// One package and the finding it must give. PackageBytes drops leftOut from the clean entries and
// lays entries over the rest, damage then alters the finished archive, and one finding has to
// match code, entry, line and saying together.
struct FindingCase
{
    const char* name;
    Entries entries; // replacing or adding to the clean package's
    const char* code;
    const char* entry;
    // Counted from 1; 0 in the cases where the finding is about an entry or the archive as a
    // whole, not a place in its text.
    int line;
    std::function<void(std::string&)> damage = nullptr; // done to the archive's bytes
    std::vector<std::string> leftOut = {};              // entries of the clean package to drop
    const char* saying = "";                            // a part of the message
};

// GoogleTest finds this by the argument's type and uses it to show the parameter of a failed case;
// without it, the output would be the raw bytes of the struct.
void PrintTo(const FindingCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Must stay above findingCases: objects at this level are initialized in the order they stand in
// the file, and the LargePage case copies this string while the table is being built.
const std::string sixMegabytes(6 * 1000 * 1000, 'x');

// Built before main runs, including the encoded picture, which is why EncodedPicture has to
// register the image handlers itself. The length given for manual.pdf carries the string past its
// zero byte, where a plain literal would end. In UndecodablePicture, help.htm shows the picture
// twice and main.htm once, yet 2 is expected: pages are counted, not uses.
const FindingCase findingCases[] = {
    {"HomePageInOtherCase",
     {{"Main.htm", Page("")}},
     "missing-page",
     "main.htm",
     0,
     nullptr,
     {"main.htm"}},
    {"NoAboutPage", {}, "missing-page", "about.htm", 0, nullptr, {"about.htm"}},
    {"NotAZip",
     {},
     "not-a-zip",
     "package.zip",
     0,
     [](std::string& zip) { zip = "<html>not an archive</html>"; }},
    // Cut inside the central directory, the list of entries at the end.
    {"CutShort",
     {},
     "cut-short",
     "package.zip",
     0,
     [](std::string& zip) { zip.resize(zip.size() - 30); },
     {},
     "it ends after "},
    {"UnsupportedMethod",
     {{"notes.htm", Page("")}},
     "unreadable-entry",
     "notes.htm",
     0,
     [](std::string& zip) { ZipPatch::SetMethod(zip, "notes.htm", 12); }},
    {"BadCrc",
     {{"notes.htm", Page("")}},
     "unreadable-entry",
     "notes.htm",
     0,
     [](std::string& zip) { ZipPatch::SpoilCrc(zip, "notes.htm"); }},
    {"LinkBesideItsPage",
     {{"main.htm", Page("<a href=\"sub/page.htm\">s</a>")},
      {"sub/page.htm", Page("\n<a href=\"help.htm\">h</a>")}},
     "broken-link",
     "sub/page.htm",
     2,
     nullptr,
     {},
     "leads to no entry; it looks for \"sub/help.htm\""},
    {"LinkToMissingEntry",
     {{"main.htm", Page("\n\n<a href=\"gone.htm\">x</a>")}},
     "broken-link",
     "main.htm",
     3},
    {"LinkInOtherCase",
     {{"main.htm", Lines({"<html><body>", "<a href=\"Help.htm\">x</a>", "</body></html>"})}},
     "broken-link",
     "main.htm",
     2},
    {"CompressedSibling",
     {{"main.htm", Page("<a href=\"notes.htm\">x</a>")}, {"notes.htm.gz", "\x1f\x8b\x08"}},
     "broken-link",
     "main.htm",
     1,
     nullptr,
     {},
     "there is \"notes.htm.gz\", but the viewer doesn't uncompress entries"},
    {"LinkToBinaryShownAsText",
     {{"main.htm", Page("\n<a href=\"manual.pdf\">x</a>")},
      {"manual.pdf", std::string("%PDF-1.4\n\0\x01\x02", 13)}},
     "binary-as-text",
     "main.htm",
     2},
    {"LinkToUnreadableEntry",
     {{"main.htm", Page("<a href=\"notes.htm\">x</a>")}, {"notes.htm", Page("")}},
     "broken-link",
     "main.htm",
     1,
     [](std::string& zip) { ZipPatch::SetMethod(zip, "notes.htm", 12); }},
    {"MissingAnchor",
     {{"main.htm", Page("\n<a href=\"help.htm#nowhere\">x</a>")}},
     "broken-anchor",
     "main.htm",
     2},
    {"MissingAnchorInSamePage",
     {{"main.htm", Page("<a href=\"#nowhere\">x</a>")}},
     "broken-anchor",
     "main.htm",
     1},
    {"AnchorInPicture",
     {{"main.htm", Page("<a href=\"p.png#top\">x</a>")},
      {"p.png", EncodedPicture("png", 2, 2, 0, 0, 0)}},
     "broken-anchor",
     "main.htm",
     1},
    {"MissingPicture",
     {{"main.htm", Page("\n\n\n<img src=\"gone.png\">")}},
     "missing-picture",
     "main.htm",
     4},
    {"WebPicture",
     {{"main.htm", Page("<img src=\"https://example.org/p.png\">")}},
     "missing-picture",
     "main.htm",
     1},
    {"UndecodablePicture",
     {{"main.htm", Page("<img src=\"p.png\">")},
      {"help.htm", Page("<img src=\"p.png\"><img src=\"p.png\">")},
      {"p.png", "not a picture"}},
     "undecodable-picture",
     "help.htm",
     1,
     nullptr,
     {},
     "which 2 pages show"},
    {"PictureOverPixelLimit",
     {{"main.htm", Page("\n<img src=\"big.png\">")}, {"big.png", BlackPng(8000, 8000)}},
     "undecodable-picture",
     "main.htm",
     2,
     nullptr,
     {},
     "the picture is 8000 x 8000 pixels, more than the limit"},
    {"SvgPictureBroken",
     {{"main.htm", Page("<img src=\"logo.svg\">")}, {"logo.svg", "<svg xmlns="}},
     "undecodable-picture",
     "main.htm",
     1},
    {"UndecodablePictureEntry", {{"p.png", "not a picture"}}, "undecodable-picture", "p.png", 0},
    {"HashInName", {{"a#b.htm", Page("")}}, "unlocatable-name", "a#b.htm", 0},
    {"DotDotFolder", {{"x/../y.htm", Page("")}}, "unlocatable-name", "x/../y.htm", 0},
    {"TwiceTheSameName",
     {},
     "duplicate-entry",
     "help.htm",
     0,
     [](std::string& zip) {
         // The map behind PackageBytes can't hold a name twice, so this throws away the bytes it
         // was given and builds a new archive: about.htm, help.htm, main.htm, then help.htm again.
         TestPackage twice;
         for (const auto& [name, bytes] : CleanEntries())
             twice.Add(name, bytes);
         twice.Add("help.htm", Page("again"));
         zip = twice.Bytes();
     }},
    {"WebLinks",
     {{"main.htm", Page("\n<a href=\"https://a.org\">a</a> <a href=\"mailto:b@c\">b</a> "
                        "<a href=\"javascript:go()\">c</a> <a href=\"/etc/x.htm\">d</a>")}},
     "unfollowable-link",
     "main.htm",
     2},
    {"NoTitle", {{"help.htm", "<html><body>x</body></html>"}}, "no-title", "help.htm", 0},
    {"CharsetAfterBody",
     {{"help.htm", Lines({"<html><head><title>t</title></head><body>",
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">",
                          "</body></html>"})}},
     "late-charset",
     "help.htm",
     2},
    {"UnknownCharset",
     {{"help.htm", "<html><head><title>t</title><meta http-equiv=\"content-type\" "
                   "content=\"text/html; charset=no-such-set\"></head><body>x</body></html>"}},
     "unknown-charset",
     "help.htm",
     1},
    {"UndeclaredCharset", {{"help.htm", Page("caf\xe9")}}, "undeclared-charset", "help.htm", 0},
    {"UnknownMetaCharset",
     {{"help.htm", "<html><head><meta charset=\"no-such-set\"><title>t</title></head><body>"
                   "caf\xe9</body></html>"}},
     "unknown-charset",
     "help.htm",
     1},
    {"Script",
     {{"about.htm", Page("\n<script>var a = '<a href=x>';</script>")}},
     "ignored-script",
     "about.htm",
     2,
     nullptr,
     {},
     "1 page uses scripts"},
    {"Form", {{"about.htm", Page("<form><input name=q></form>")}}, "ignored-form", "about.htm", 1},
    {"InlineSvg",
     {{"about.htm", Page("<svg width=\"2\"></svg>")}},
     "inline-svg",
     "about.htm",
     1,
     nullptr,
     {},
     "1 page draws inline SVG pictures"},
    {"Unreached", {{"orphan.htm", Page("")}}, "unreached-entry", "orphan.htm", 0},
    {"LargePage", {{"big.htm", Page(sixMegabytes)}}, "large-page", "big.htm", 0},
};

// GoogleTest takes only letters, digits and underscores in a case's name, and no name twice, so
// the name field of each new case has to keep to that.
std::string CaseName(const ::testing::TestParamInfo<FindingCase>& info)
{
    return info.param.name;
}

// Entries are dropped before the changes are laid over, so a name in both ends up with the changed
// bytes. HomePageInOtherCase needs the drop: adding Main.htm alone would leave main.htm in place.
// The map also sorts the names, so the archive's order doesn't depend on how a case lists them.
std::string PackageBytes(const Entries& changes, const std::vector<std::string>& leftOut)
{
    Entries entries = CleanEntries();
    for (const std::string& name : leftOut)
        entries.erase(name);
    for (const auto& [name, bytes] : changes)
        entries[name] = bytes;
    TestPackage package;
    for (const auto& [name, bytes] : entries)
        package.Add(name, bytes);
    return package.Bytes();
}

// The checker gets the real path to read and "package.zip" as the name to report, which is the
// entry that the cases about the whole archive expect. Check must return true even for bytes that
// are no ZIP archive: that trouble is expected as a finding, not as a failed check.
std::vector<Finding> CheckBytes(const std::string& bytes)
{
    const std::string path = FreshFolder() + "/package.zip";
    WriteFile(path, bytes);
    PackageChecker checker(path, "package.zip");
    EXPECT_TRUE(checker.Check());
    return checker.Findings();
}

// One line for each finding, in the order given, in the form entry:line: severity: message [code].
// It is more than failure text: ManyThreadsFindWhatOneFinds compares two of these strings, so a
// field left out here is no longer compared there. The target isn't included.
std::string Describe(const std::vector<Finding>& findings)
{
    std::string text;
    for (const Finding& f : findings)
        text += std::string(f.entry.utf8_str()) + ":" + std::to_string(f.line) + ": " +
                SeverityName(f.severity) + ": " + std::string(f.message.utf8_str()) + " [" +
                std::string(f.code.utf8_str()) + "]\n";
    return text;
}

class CheckFindingTest : public ::testing::TestWithParam<FindingCase>
{
};
}

TEST(CheckFindings, CleanPackageHasNone)
{
    // The cases below look for one finding among several and wouldn't notice an extra one from the
    // clean pages themselves; this test would.
    const std::vector<Finding> findings = CheckBytes(PackageBytes({}, {}));
    EXPECT_TRUE(findings.empty()) << Describe(findings);
}

// Passes when at least one finding matches. Others may stand beside it, since a change made for
// one finding can cause more, as a replaced main.htm that no longer links the other pages may.
TEST_P(CheckFindingTest, IsReportedWhereItIs)
{
    const FindingCase& c = GetParam();
    std::string bytes = PackageBytes(c.entries, c.leftOut);
    if (c.damage)
        c.damage(bytes);
    const std::vector<Finding> findings = CheckBytes(bytes);
    // All the conditions are tested on the same finding, so a right code on one and a right line
    // on another don't add up to a match.
    const bool found = std::any_of(findings.begin(), findings.end(), [&c](const Finding& f) {
        return f.code == c.code && f.entry == c.entry && f.line == c.line &&
               f.message.Contains(wxString::FromUTF8(c.saying));
    });
    EXPECT_TRUE(found) << "no " << c.code << " at " << c.entry << ":" << c.line << " in\n"
                       << Describe(findings);
}

// CaseName puts the case's name at the end of the test's name, as in
// Packages/CheckFindingTest.IsReportedWhereItIs/BadCrc, so that one case can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(Packages, CheckFindingTest, ::testing::ValuesIn(findingCases), CaseName);

// What the viewer reads and follows without trouble must not be reported.
TEST(CheckFindings, WhatTheViewerFollowsIsClean)
{
    // The whole list must be empty, so each added entry also has to be linked or shown by a page:
    // main.htm leads to parts/one.htm, that to parts/two.htm, and that to parts/bom.htm. An entry
    // added here without a reference would be reported as unreached. The escape bytes in notes.txt
    // must not make it count as binary.
    const std::vector<Finding> findings = CheckBytes(PackageBytes(
        {{"main.htm",
          Page("<a href=\"help.htm\">c</a> <a href=\"foliobox.bin#zip:about.htm\">a</a> "
               "<a href=\"parts/one.htm#by-name\">n</a> <a href=\"parts/one.htm#by-id\">i</a> "
               "<a href=\"#top\">t</a><a name=\"top\"></a> <a href=\"notes.txt\">t</a> "
               // As a browser reads them: doubled slashes as one, colons in
               // anchors, and "#" alone for the page's top.
               "<a href=\"parts//one.htm#std:term\">c</a> <a href=\"#\">top</a>")},
         {"parts/one.htm",
          Page("<a name=\"by-name\"></a><a name=\"std:term\"></a><h2 id=\"by-id\">x</h2><a "
               "href=\"../main.htm\">h</a> "
               "<a href=\"./two.htm\">2</a> <img src=\"pic.png\"> <img src=\"logo.svg\"> <img "
               "src=\"../photo.jpg\">")},
         // Declared in the newer form only, but read right all the same; and
         // a byte-order mark, which decides whatever a page says.
         {"parts/two.htm", "<html><head><meta charset=\"utf-8\"><title>t</title></head><body>"
                           "caf\xc3\xa9 <a href=\"bom.htm\">b</a></body></html>"},
         {"parts/bom.htm", "\xEF\xBB\xBF" + Page("caf\xc3\xa9")},
         {"parts/pic.png", EncodedPicture("png", 3, 3, 10, 20, 30)},
         {"parts/logo.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>"},
         {"photo.jpg", EncodedPicture("jpeg", 3, 3, 10, 20, 30)},
         {"notes.txt", "plain <text>\tand\r\n\x1b[1mlayout\x1b[0m"}},
        {}));
    EXPECT_TRUE(findings.empty()) << Describe(findings);
}

// The character set in which a finding says the viewer reads a page is the
// one its text reaches the view in, and a page read in the character set it
// declares has no finding about it.
TEST(CheckFindings, NamesTheCharacterSetThatTheViewerReadsIn)
{
    // In notInItsCharset the byte 0xE9 is followed by a space, which is not valid UTF-8, so the
    // declaration can't hold and the page is expected to be read as Windows-1252. The bytes 0xC3
    // 0xA9 of undeclaredUtf8 are valid UTF-8 for one letter, and are expected to be read so
    // without a declaration.
    const struct
    {
        const char* name;
        const char* declaration;
        std::string text;
        // Used twice: compared with the name in the finding's message, and given to wxCSConv to
        // decode text. It has to be spelled as the message spells it and be a name that the
        // toolkit knows.
        const char* readIn;
        bool reported;
    } cases[] = {
        // 0x80 is the euro sign in Windows-1252, a control in ISO-8859-1.
        {"undeclaredEightBit", "", "caf\xe9 \x80", "Windows-1252", true},
        {"undeclaredUtf8", "", "caf\xc3\xa9", "UTF-8", true},
        {"unknownCharset", "<meta charset=\"no-such-set\">", "caf\xe9 \x80", "Windows-1252", true},
        {"notInItsCharset", "<meta charset=\"utf-8\">", "caf\xe9 \x80", "Windows-1252", true},
        {"inItsCharset", "<meta charset=\"iso-8859-2\">", "\xb1\xe6", "iso-8859-2", false},
    };
    // The viewer's reader, not registered: the file systems of the check's
    // threads must not find it.
    PackageFSHandler reader;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string package = PackageBytes(
            {{"help.htm", std::string("<html><head>") + c.declaration +
                              "<title>t</title></head><body><p>" + c.text + "</p></body></html>"}},
            {});
        const std::vector<Finding> findings = CheckBytes(package);
        // Takes the first finding of the charset kinds, whichever it is; which kind belongs to
        // which page is the matter of CharsetFindingsAgreeWithTheViewersChoice.
        const auto about = std::find_if(findings.begin(), findings.end(), [](const Finding& f) {
            return f.code.EndsWith("-charset");
        });
        // Also guards the reading of about below, which would otherwise be the end of the list
        // when an expected finding is absent.
        ASSERT_EQ(about != findings.end(), c.reported) << Describe(findings);
        if (c.reported)
        {
            const wxString said = " reads it as ";
            const int at = about->message.Find(said);
            ASSERT_NE(at, wxNOT_FOUND) << about->message;
            // Cuts out the word after the phrase: from "... reads it as Windows-1252 ..." it keeps
            // "Windows-1252". This works because the names used have no space in them.
            EXPECT_EQ(about->message.Mid(at + said.length()).BeforeFirst(' '), c.readIn)
                << about->message;
        }

        // What the viewer's reader hands the view of the page.
        const std::string path = FreshFolder() + "/foliobox.bin";
        // The same bytes that were checked, now written where the viewer's reader can open them,
        // so both judge one and the same page.
        WriteFile(path, package);
        wxFileSystem fs;
        // The reader is called directly with the full location, the file's URL followed by "#zip:"
        // and the entry, because it isn't registered with wxFileSystem. The caller owns the file
        // returned.
        const std::unique_ptr<wxFSFile> file(
            reader.OpenFile(fs, wxFileSystem::FileNameToURL(wxFileName(path)) + "#zip:help.htm"));
        ASSERT_TRUE(file);
        std::string markup;
        ASSERT_EQ(ReadWholeStream(*file->GetStream(), PackageFSHandler::maxEntrySize, markup),
                  WholeRead::Whole);
        // Decodes the page's bytes in the expected character set and encodes the result as UTF-8,
        // the form in which the markup is searched. As Windows-1252, 0x80 becomes the euro sign,
        // E2 82 AC; a reader that took ISO-8859-1 would give other bytes, and the search below
        // would fail.
        const std::string inUtf8 =
            wxString(c.text.data(), wxCSConv(c.readIn), c.text.size()).utf8_string();
        // A failed conversion gives an empty string, which is found in every text, so without this
        // the next line would pass for nothing.
        ASSERT_FALSE(inUtf8.empty());
        EXPECT_NE(markup.find(inUtf8), std::string::npos) << markup;
    }
}

// The check reports what the viewer's reader made of a page's declarations:
// the one it followed, one it couldn't follow, or one that comes too late,
// whatever the parser makes of the META's place.
TEST(CheckFindings, CharsetFindingsAgreeWithTheViewersChoice)
{
    using By = CharsetChoice::By;
    // Each page is judged twice, by the viewer's own choice and by the check's findings.
    // unknownName and metaAfterBody are both Undeclared for the reader, but the check has to tell
    // them apart: a name it doesn't know gives unknown-charset alone, while a declaration after
    // BODY gives undeclared-charset and late-charset.
    const struct
    {
        const char* name;
        std::string page;
        By by;               // how the viewer's reader chose
        const char* charset; // which it chose
        // The exact list in the order reported; an empty one means that no charset finding may
        // appear.
        std::vector<std::string> codes;
    } cases[] = {
        // The parser puts a META after text into BODY; before the BODY tag,
        // it counts.
        {"metaOutsideTheParsersHead",
         "<html><head><title>t</title></head><p>x</p>\n<meta charset=\"iso-8859-2\">"
         "<body>\xb1\xe6</body></html>",
         By::Declaration,
         "iso-8859-2",
         {}},
        {"metaAfterBody",
         "<html><head><title>t</title></head><body>\n<meta charset=\"iso-8859-2\">"
         "\xb1\xe6</body></html>",
         By::Undeclared,
         "Windows-1252",
         {"undeclared-charset", "late-charset"}},
        {"refreshIsNoDeclaration",
         "<html><head><title>t</title><meta http-equiv=\"refresh\" "
         "content=\"5; charset=koi8-r\"></head><body>\xc1\xc2</body></html>",
         By::Undeclared,
         "Windows-1252",
         {"undeclared-charset"}},
        {"charsetAttribute",
         "<html><head><meta charset=\"koi8-r\"><title>t</title></head><body>\xc1\xc2"
         "</body></html>",
         By::Declaration,
         "koi8-r",
         {}},
        {"contentType",
         "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
         "charset=koi8-r\"><title>t</title></head><body>\xc1\xc2</body></html>",
         By::Declaration,
         "koi8-r",
         {}},
        {"unknownName",
         "<html><head><meta charset=\"no-such-set\"><title>t</title></head><body>\xc1"
         "</body></html>",
         By::Undeclared,
         "Windows-1252",
         {"unknown-charset"}},
        // The reader follows the first before BODY; a later one is no
        // finding.
        {"firstOfTwo",
         "<html><head><meta charset=\"koi8-r\"><meta charset=\"iso-8859-2\"><title>t</title>"
         "</head><body>\xc1</body></html>",
         By::Declaration,
         "koi8-r",
         {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The viewer's choice under a UTF-8 locale, which the check also
        // assumes for what it reports.
        CharsetChoice choice;
        // Called for the choice it fills in; the converted text isn't needed here.
        PageCharset("UTF-8").PageToUtf8(c.page, &choice);
        EXPECT_EQ(choice.by, c.by);
        EXPECT_EQ(choice.charset, c.charset);

        std::vector<std::string> codes;
        for (const Finding& finding : CheckBytes(PackageBytes({{"help.htm", c.page}}, {})))
            if (finding.code.EndsWith("-charset"))
                codes.push_back(finding.code.utf8_string());
        EXPECT_EQ(codes, c.codes);
    }
}

// A page's stylesheets are references: the check finds a missing one where
// the viewer styles the page without it, and takes one that the viewer
// applies as reached.
TEST(CheckFindings, StylesheetsAreWhatTheViewerReads)
{
    const std::string bold = "p { font-weight: bold }";
    // The paragraph x is what the stylesheet turns bold. The body links all pages that a case may
    // have, so that they count as reached; in the cases without sub/page.htm that link is broken,
    // which gives a finding this test doesn't look at.
    auto linking = [](const std::string& head) {
        return "<html><head><title>t</title>" + head +
               "</head><body><p>x</p><a href=\"help.htm\">h</a> <a href=\"about.htm\">a</a>"
               "<a href=\"sub/page.htm\">s</a></body></html>";
    };
    // In wrongCase one mistake shows three ways: the page stays unstyled, S.css is missing, and
    // s.css is left unreached. In besideTheLinkingPage the name is taken from the linking page's
    // folder, so s.css in sub/page.htm means sub/s.css and the s.css at the top isn't used.
    const struct
    {
        const char* name;
        Entries entries;
        bool styled;             // whether the viewer shows main.htm's P bold
        // The full entry name looked for, not the text of the reference: "sub/s.css" where the
        // page says "s.css".
        const char* missing;     // the target of the finding about a missing one, or none
        const char* saying = ""; // a part of its message
        const char* unreached = nullptr;
    } cases[] = {
        {"linked",
         {{"main.htm", linking("<link rel=\"stylesheet\" href=\"s.css\">")}, {"s.css", bold}},
         true,
         nullptr},
        {"missing",
         {{"main.htm", linking("<link rel=\"stylesheet\" href=\"gone.css\">")}},
         false,
         "gone.css",
         "\"gone.css\" is not in the package"},
        {"wrongCase",
         {{"main.htm", linking("<link rel=stylesheet href=\"S.css\">")}, {"s.css", bold}},
         false,
         "S.css",
         "there is \"s.css\", but entry names are matched in their letter case",
         "s.css"},
        {"importedByStyle",
         {{"main.htm", linking("<style>@import \"s.css\";</style>")}, {"s.css", bold}},
         true,
         nullptr},
        {"importedByLinked",
         {{"main.htm", linking("<link rel=\"stylesheet\" href=\"css/a.css\">")},
          {"css/a.css", "@import url(b.css);"},
          {"css/b.css", bold}},
         true,
         nullptr},
        {"missingImport",
         {{"main.htm", linking("<link rel=\"stylesheet\" href=\"a.css\">")},
          {"a.css", "@import 'gone.css';"}},
         false,
         "gone.css",
         "the stylesheet \"gone.css\" that a.css imports"},
        {"besideTheLinkingPage",
         {{"main.htm", linking("")},
          {"sub/page.htm", "<html><head><title>t</title><link rel=\"stylesheet\" "
                           "href=\"s.css\"></head><body></body></html>"},
          {"s.css", bold}},
         false,
         "sub/s.css",
         "it looks for \"sub/s.css\"",
         "s.css"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Overlays the clean entries just as PackageBytes does below, so that the viewer's
        // preparation and the check work on the same contents.
        Entries entries = CleanEntries();
        for (const auto& [name, bytes] : c.entries)
            entries[name] = bytes;
        // Stands in for the package when the page is prepared: names match exactly, letter case
        // included, and an absent entry gives no value, not an empty text, so a missing stylesheet
        // differs from an empty one.
        const auto readEntry = [&entries](const std::string& name) {
            const auto found = entries.find(name);
            return found == entries.end() ? std::nullopt
                                          : std::optional<std::string>(found->second);
        };
        const ViewMarkup page =
            PreparePage(entries["main.htm"], "main.htm", readEntry, ViewContext());
        // PreparePage writes the stylesheet's effect into the markup itself, so bold tags around x
        // show that the stylesheet was found and applied, with no window needed.
        EXPECT_EQ(page.markup.find("<b>x</b>") != std::string::npos, c.styled) << page.markup;

        const std::vector<Finding> findings = CheckBytes(PackageBytes(c.entries, {}));
        const auto missing = std::find_if(findings.begin(), findings.end(), [](const Finding& f) {
            return f.code == "missing-stylesheet";
        });
        ASSERT_EQ(missing != findings.end(), c.missing != nullptr) << Describe(findings);
        if (c.missing)
        {
            EXPECT_EQ(missing->target, c.missing);
            EXPECT_NE(missing->message.Find(c.saying), wxNOT_FOUND) << missing->message;
        }
        std::vector<std::string> unreached;
        for (const Finding& finding : findings)
            if (finding.code == "unreached-entry")
                unreached.push_back(finding.entry.utf8_string());
        // Compares the whole list, so a stylesheet that the viewer applied, directly or through an
        // import, fails the test if the check calls it unreached.
        EXPECT_EQ(unreached,
                  c.unreached ? std::vector<std::string>{c.unreached} : std::vector<std::string>{})
            << Describe(findings);
    }
}

// Pages are checked on several threads: the findings, their order and the
// totals are those of one thread, on pages of every kind of finding.
TEST(CheckFindings, ManyThreadsFindWhatOneFinds)
{
    TestPackage package;
    for (const auto& [name, bytes] : CleanEntries())
        package.Add(name, bytes);
    // The remainder by 4 picks the kind of trouble and the remainder by 3 drops the title and the
    // anchor s, so the two mix in twelve ways. Page 1 links to p2.htm#s, which exists; page 5
    // links to p6.htm#s, which doesn't, because 6 is divisible by 3. The remainder by 7 makes many
    // pages share seven missing targets.
    for (int i = 0; i < 400; ++i)
    {
        const std::string n = std::to_string(i);
        const std::string body =
            i % 4 == 0   ? "caf\xe9 <a href=\"gone" + std::to_string(i % 7) + ".htm\">x</a>"
            : i % 4 == 1 ? "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                           "charset=iso-8859-1\">caf\xe9 <a href=\"p" +
                               std::to_string(i + 1) + ".htm#s\">x</a><script></script>"
            : i % 4 == 2 ? "<a href=\"p" + std::to_string(i - 1) + ".htm#nowhere\">x</a>"
                         : "<img src=\"p.png\"><img src=\"gone.png\">";
        package.Add("p" + n + ".htm", i % 3 == 0 ? "<html><body>" + body + "</body></html>"
                                                 : Page("\n" + body + "<h2 id=\"s\">s</h2>"));
    }
    package.Add("p.png", "not a picture");
    const std::string path = FreshFolder() + "/package.zip";
    WriteFile(path, package.Bytes());

    PackageChecker one(path, "package.zip");
    // The number of threads is set before Check, which does the work; both checkers read the same
    // file, one after the other.
    one.SetThreads(1);
    ASSERT_TRUE(one.Check());
    PackageChecker many(path, "package.zip");
    many.SetThreads(8);
    ASSERT_TRUE(many.Check());
    // Makes sure that the comparison below has plenty to compare: more than two findings a page on
    // average, where two empty lists would also be equal.
    EXPECT_GT(one.Findings().size(), 800u);
    // Compares the order as well as the contents, since Describe joins the findings as they stand.
    // A result that depends on which thread finishes first would show up here.
    EXPECT_EQ(Describe(many.Findings()), Describe(one.Findings()));
    EXPECT_EQ(many.GetTotals().links, one.GetTotals().links);
    // The 400 pages made above and the three clean ones; p.png is not a page.
    EXPECT_EQ(many.GetTotals().pages, 403u);
}
