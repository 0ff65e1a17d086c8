// Prints, for the home page of each package named, how many of its words
// the viewer draws in a colour that can't be told from what is painted under
// them (a contrast ratio below PaintedContrast::invisibleRatio), how many are
// hard to read (below WCAG's 3 for large text), and the first few of each
// with their colours. Each package is shown in the program's real main
// window, with the viewer's own readers and handlers, its view as wide as
// the viewer's on a screen of 1280 x 1024. It shows real windows, so it
// needs an X server:
// tests/with-xvfb.sh build/bench/foliobox_contrast_check [--list N]
//     [--first-screen] PACKAGE...
// bench/browser/check-contrast.sh runs it on every page of the sample sets.

#include "frame/MyFrame.h"
#include "package/DocumentReaders.h"
#include "support/PaintedContrast.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// WCAG's least contrast for large text: below it a word is hard to read.
constexpr double hardToReadRatio = 3.0;
// The main window's inside as the viewer has it on a screen of 1280 x 1024
// under a window manager, so that pages are laid out as wide as there.
const wxSize windowSize(1278, 969);
// How many words of each kind are listed unless told.
constexpr int listedUnlessTold = 5;
// The view's first screen in the comparison with a browser
// (bench/browser/compare-with-browser.sh), whose words --first-screen prints.
const wxSize firstScreen(1278, 872);

struct Options
{
    int listed = listedUnlessTold;
    bool firstScreen = false;
};

// Prints the words that lie whole on the first screen, in page order, for
// telling how many of them OCR reads off the screenshot.
void PrintFirstScreen(const std::vector<PaintedContrast::Word>& words)
{
    std::printf("  first screen:");
    for (const PaintedContrast::Word& word : words)
        if (wxRect(wxPoint(0, 0), firstScreen).Contains(word.box))
            std::printf(" %s", word.text.Strip(wxString::both).utf8_str().data());
    std::printf("\n");
}

std::string Hex(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
}

void List(const char* kind, const std::vector<PaintedContrast::Word>& words, int listed)
{
    for (int i = 0; i < listed && i < static_cast<int>(words.size()); ++i)
    {
        const PaintedContrast::Word& word = words[i];
        std::printf("    %s \"%s\" at %d,%d: %s on %s, ratio %.2f\n", kind,
                    word.text.utf8_str().data(), word.box.x, word.box.y, Hex(word.ink).c_str(),
                    Hex(word.background).c_str(), word.ratio);
    }
}

// Shows the package's home page and prints its figures.
void Check(const wxString& package, const Options& options)
{
    const wxFileName path(package);
    if (!path.FileExists() || !wxSetWorkingDirectory(path.GetPath().empty() ? "." : path.GetPath()))
    {
        std::printf("%s: no such package\n", package.utf8_str().data());
        return;
    }
    auto* frame = new MyFrame("Foliobox", wxPoint(1, 1), windowSize);
    frame->Show();
    frame->Layout();
    wxTheApp->ProcessIdle();
    g_htmlWindow->Update();
    const std::vector<PaintedContrast::Word> words = PaintedContrast::Measure(g_htmlWindow);
    const auto invisible = PaintedContrast::Below(words, PaintedContrast::invisibleRatio);
    const auto hard = PaintedContrast::Below(words, hardToReadRatio);
    std::printf("%s: %zu words, %zu invisible (ratio < %.1f), %zu hard to read (< %.1f)\n",
                package.utf8_str().data(), words.size(), invisible.size(),
                PaintedContrast::invisibleRatio, hard.size(), hardToReadRatio);
    List("invisible", invisible, options.listed);
    List("hard to read", hard, options.listed);
    if (options.firstScreen)
        PrintFirstScreen(words);
    std::fflush(stdout);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}
}

int main(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "foliobox_contrast_check needs an X server (DISPLAY)\n");
        return 1;
    }
    // A page's own faults (a missing picture) would open message boxes.
    wxLog::EnableLogging(false);
    RegisterDocumentReaders(DocumentReader::View);
    Options options;
    int first = 1;
    for (; first < argc && argv[first][0] == '-'; ++first)
        if (std::strcmp(argv[first], "--list") == 0 && first + 1 < argc)
            options.listed = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--first-screen") == 0)
            options.firstScreen = true;
        else
            break;
    if (first >= argc)
    {
        std::fprintf(stderr,
                     "usage: foliobox_contrast_check [--list N] [--first-screen] PACKAGE...\n");
        return 2;
    }
    const wxString start = wxGetCwd();
    for (int i = first; i < argc; ++i)
    {
        wxSetWorkingDirectory(start);
        Check(wxFileName(wxString::FromUTF8(argv[i])).GetAbsolutePath(), options);
    }
    wxEntryCleanup();
    return 0;
}
