// Prints how long the view takes to show a large page read through the
// program's handler, beside the plain toolkit showing the same page declared
// with a META element, read through the toolkit's own archive handler: pages
// of 1, 2 and 4 MiB, of Cyrillic words in UTF-8 and of accented words in
// Windows-1252, none of them declaring its character set. The Cyrillic
// pages come aligned (every two-byte character starts at an even offset, so
// no 4,096-byte block ends inside one) and misaligned (one byte more in
// front). Each figure is the best of three. It shows real windows, so it needs an X server:
// tests/with-xvfb.sh build/bench/foliobox_page_bench

#include "package/PackageFSHandler.h"
#include "package/PageCharset.h"
#include "WithHandler.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/fs_arc.h>
#include <wx/html/htmlwin.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/sysopt.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace
{
const std::string cyrillicWord = "\xD0\xBA\xD0\xBD\xD0\xB8\xD0\xB3\xD0\xB0"; // "книга"
const std::string noBreakSpace = "\xC2\xA0";
const std::string accentedWords = "caf\xE9 cr\xE8me br\xFBl\xE9" "e na\xEF" "ve ";

std::string Meta(const char* charset)
{
    return std::string("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") +
           charset + "\">";
}

// The body of a page of about size bytes: paragraphs of "<p >", two-byte
// characters and "</p >\n", so that every character starts at an even offset
// of a page whose head is of even length.
std::string CyrillicBody(std::size_t size)
{
    std::string paragraph = "<p >";
    for (int i = 0; i < 12; ++i)
        paragraph += (i ? noBreakSpace : "") + cyrillicWord;
    paragraph += "</p >\n";
    std::string body = "<body>";
    while (body.size() < size)
        body += paragraph;
    return body + "</body>";
}

std::string AccentedBody(std::size_t size)
{
    std::string paragraph = "<p>";
    for (int i = 0; i < 6; ++i)
        paragraph += accentedWords;
    paragraph += "</p>\n";
    std::string body = "<body>";
    while (body.size() < size)
        body += paragraph;
    return body + "</body>";
}

// The page with its head, padded to an even length.
std::string Page(const std::string& meta, const std::string& body)
{
    std::string head = meta + "<title>A long page</title>";
    if (head.size() % 2)
        head += ' ';
    return head + body;
}

void WritePackage(const wxString& path, const std::string& page)
{
    wxFFileOutputStream file(path);
    wxZipOutputStream zip(file);
    zip.PutNextEntry("page.htm");
    zip.Write(page.data(), page.size());
    zip.Close();
}

struct Shown
{
    double seconds;
    wxString text;
};

// The time a new view takes to show the page of the package, and its text.
Shown Show(const wxString& package)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 700));
    auto* view = new wxHtmlWindow(frame);
    frame->Show();
    const auto start = std::chrono::steady_clock::now();
    view->LoadPage(package + "#zip:page.htm");
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const wxString text = view->ToText();
    frame->Destroy();
    wxTheApp->ProcessIdle();
    return {seconds, text};
}

// The best of three showings, since other work on the machine only ever
// adds to the time.
Shown BestOfThree(const wxString& package)
{
    Shown best = Show(package);
    for (int i = 0; i < 2; ++i)
    {
        const Shown again = Show(package);
        if (again.seconds < best.seconds)
            best = again;
    }
    return best;
}

void Measure(const char* kind, std::size_t mib, const std::string& undeclared,
             const std::string& declared)
{
    WritePackage("undeclared.bin", undeclared);
    WritePackage("declared.bin", declared);
    const Shown program = WithHandler<PackageFSHandler>([] { return BestOfThree("undeclared.bin"); });
    const Shown plain = WithHandler<wxArchiveFSHandler>([] { return BestOfThree("declared.bin"); });
    std::printf("  %-22s %u MiB  program %6.2f s   plain toolkit with META %6.2f s   ratio %.2f%s\n",
                kind, static_cast<unsigned>(mib), program.seconds, plain.seconds,
                program.seconds / plain.seconds,
                program.text == plain.text ? "" : "   (the two views show different text!)");
}
}

int main(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "foliobox_page_bench needs an X server (DISPLAY)\n");
        return 1;
    }
    wxLog::EnableLogging(false);
    // The plain toolkit types entries by its built-in table, as the program
    // did before it had its own; the system's may take .htm for XHTML.
    wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1);
    PageCharset::FindSystemEncoding();
    std::printf("System encoding: %s\n", PageCharset::SystemEncoding().utf8_str().data());

    const wxString folder = wxFileName::CreateTempFileName("foliobox-bench");
    wxRemoveFile(folder);
    wxMkdir(folder);
    wxSetWorkingDirectory(folder);

    std::printf("Time to show a page that declares no character set:\n");
    for (std::size_t mib : {1, 2, 4})
    {
        const std::string cyrillic = CyrillicBody(mib << 20);
        const std::string accented = AccentedBody(mib << 20);
        Measure("Cyrillic UTF-8 aligned", mib, Page("", cyrillic),
                Page(Meta("utf-8"), cyrillic));
        Measure("Cyrillic misaligned", mib, " " + Page("", cyrillic),
                " " + Page(Meta("utf-8"), cyrillic));
        Measure("accented Windows-1252", mib, Page("", accented),
                Page(Meta("windows-1252"), accented));
    }

    wxSetWorkingDirectory(wxGetHomeDir());
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    wxEntryCleanup();
    return 0;
}
