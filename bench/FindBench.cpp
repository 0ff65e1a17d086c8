// Prints how long finding in a long page takes for each key the reader types
// into the find field, beside the view's own selection of the whole page and
// its conversion to text over the same page, in the same run; and the folded
// text's cost beside the lower case of each character alone (std::towlower,
// which folds only what the C locale knows) with a plain search in it, the
// way the field found before it folded. The page is
// the HTML file given as the argument (a real contents page of a
// documentation set, say), or else a generated index page of about 2.5 MB.
// It shows the program's real main window, so it needs an X server:
// tests/with-xvfb.sh build/bench/foliobox_find_bench [PAGE.html]

#include "frame/MyFrame.h"
#include "frame/PageText.h"
#include "frame/PageView.h"
#include "package/PackageFSHandler.h"
#include "package/PlainTextFilter.h"
#include "page/PageCharset.h"

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwctype>
#include <functional>
#include <memory>
#include <string>

namespace
{
// An index of many short entries, each a link and a line of its own, as a
// documentation set's contents page has them.
std::string IndexPage()
{
    std::string page = "<html><head><title>Index</title></head><body><h1>Index</h1><dl>\n";
    for (int i = 0; page.size() < 2500000; ++i)
        page += "<dt><a href=\"library/module" + std::to_string(i % 977) + ".html#entry" +
                std::to_string(i) + "\">entry_" + std::to_string(i) +
                "()</a> (in module <b>package.module" + std::to_string(i % 977) + "</b>)</dt>\n";
    return page + "<dt><a href=\"last.html\">closing_entry</a></dt></dl></body></html>";
}

void WritePackage(const std::string& page)
{
    wxFFileOutputStream file("foliobox.bin");
    wxZipOutputStream zip(file);
    for (const char* entry : {"main.htm", "help.htm", "about.htm"})
    {
        zip.PutNextEntry(entry);
        const std::string bytes = std::string(entry) == "main.htm" ? page : "<p>x</p>";
        zip.Write(bytes.data(), bytes.size());
    }
    zip.Close();
}

double Milliseconds(const std::function<void()>& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The best of three, since other work on the machine only ever adds.
double Best(const std::function<void()>& action)
{
    double best = Milliseconds(action);
    for (int i = 0; i < 2; ++i)
        best = std::min(best, Milliseconds(action));
    return best;
}

// Types text key by key into a fresh search, each key found, selected and
// scrolled to, and prints the times. The first search on a page also reads
// the page's text off its cells.
void TypeAndTime(PageView* view, const wxString& text, bool firstOnPage)
{
    double first = 0, slowest = 0, total = 0;
    PageView::FindResult result = PageView::FindResult::NotFound;
    for (size_t length = 1; length <= text.length(); ++length)
    {
        const double ms = Milliseconds([&] {
            result = view->Find(text.Left(length), PageView::FindStep::AsTyped);
            view->Update();
        });
        if (length == 1)
            first = ms;
        else
        {
            slowest = std::max(slowest, ms);
            total += ms;
        }
    }
    const double next = Best([&] {
        view->Find(text, PageView::FindStep::Next);
        view->Update();
    });
    std::printf("  \"%s\" (%s): first key %.1f ms%s, each further key "
                "%.2f ms on average, %.2f ms at most; Enter for the next %.2f ms\n",
                text.utf8_str().data(),
                result == PageView::FindResult::NotFound ? "not on the page" : "found", first,
                firstOnPage ? " (with reading the page's text)" : "",
                text.length() > 1 ? total / (text.length() - 1) : 0.0, slowest, next);
}
}

// The page's text read off its cells and folded, beside the same text put in
// lower case a character at a time, and the keys of text found in each.
void CompareFolding(PageView* view, const wxString& text)
{
    std::unique_ptr<PageText> page;
    const double folded =
        Best([&] { page = std::make_unique<PageText>(view->GetInternalRepresentation()); });
    std::wstring lower;
    const double lowered = Best([&] {
        lower = page->Text();
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    });
    std::printf("  reading the page's text and folding it %.1f ms (%zu characters, %zu folded); "
                "lower case alone, the earlier way, %.1f ms more than reading\n",
                folded, page->Text().size(), page->Folded().Folded().size(), lowered);
    double foldedKeys = 0, lowerKeys = 0;
    FindMarks marks;
    std::size_t count = 0, found = 0;
    for (size_t length = 1; length <= text.length(); ++length)
    {
        const std::wstring typed = text.Left(length).Lower().ToStdWstring();
        foldedKeys += Best([&] {
            marks.Search(*page, typed);
            count = marks.Count();
        });
        lowerKeys += Best([&] {
            found = 0;
            for (std::size_t at = lower.find(typed); at != std::wstring::npos;
                 at = lower.find(typed, at + 1))
                ++found;
        });
    }
    std::printf("  every match of \"%s\" key by key: folded %.2f ms a key on average (%zu "
                "matches), lower case %.2f ms (%zu)\n",
                text.utf8_str().data(), foldedKeys / text.length(), count,
                lowerKeys / text.length(), found);
}

int main(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "foliobox_find_bench needs an X server (DISPLAY)\n");
        return 1;
    }
    wxLog::EnableLogging(false);
    std::string page;
    if (argc > 1)
    {
        wxFFile file(argv[1], "rb");
        wxString bytes;
        file.ReadAll(&bytes, wxConvISO8859_1);
        page = std::string(bytes.mb_str(wxConvISO8859_1));
    }
    else
        page = IndexPage();

    PackageFSHandler::Register();
    PlainTextFilter::Register();
    PageCharset::FindSystemEncoding();
    const wxString folder = wxFileName::CreateTempFileName("foliobox-bench");
    wxRemoveFile(folder);
    wxMkdir(folder);
    wxSetWorkingDirectory(folder);
    WritePackage(page);

    auto* frame = new MyFrame("Foliobox", wxPoint(1, 1), wxSize(1024, 738));
    frame->Show();
    wxTheApp->ProcessIdle();
    auto* view = static_cast<PageView*>(g_htmlWindow);
    view->Update();
    std::printf("Finding in a page of %.2f MB (%s), window 1024 x 738:\n", page.size() / 1e6,
                argc > 1 ? argv[1] : "generated index");

    // The baseline: the view's own walk over every cell of the same page.
    wxString all;
    const double selectAll = Best([&] {
        view->SelectAll();
        all = view->SelectionToText();
    });
    const double toText = Best([&] { all = view->ToText(); });
    std::printf("  baseline: the view's SelectAll and SelectionToText %.1f ms, ToText %.1f ms "
                "(%zu characters)\n",
                selectAll, toText, all.length());

    TypeAndTime(view, argc > 1 ? "zipimporter" : "closing_entry", true);
    TypeAndTime(view, "no such words here", false);
    // A text with a match in every few words, where the marks cost most.
    TypeAndTime(view, "e", false);
    CompareFolding(view, argc > 1 ? "zipimporter" : "closing_entry");
    CompareFolding(view, "e");

    frame->Destroy();
    wxTheApp->ProcessIdle();
    wxSetWorkingDirectory(wxGetHomeDir());
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    wxEntryCleanup();
    return 0;
}
