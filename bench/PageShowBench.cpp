// Prints how long preparing a page for the view costs (PreparePage: its
// character set found, parsed, styled with its stylesheets and written in the
// view's dialect), on one thread and with its styles on as many as the
// viewer gives a page (StyleThreadsForOnePage), beside the toolkit's own
// parse and layout of the prepared page (SetPage in the viewer's own view,
// with its parser and fonts, in a real window of 1280 x 900 pixels, its pictures read from beside
// the page), and the ratios of the two. It says so if the two preparations differ by a byte. The
// pages are the largest real ones of Debian's documentation packages (python3-doc, sqlite3-doc,
// libgtk-3-doc, nodejs-doc; a missing one is skipped with a line saying so), the pages named on the
// command line, each as the folder of its documentation set and its entry's name there, and a
// generated styled page of 1, 2 and 4 MiB, which always runs. Each real page is measured again with
// its body's content doubled, and the figures of the doubled page are given as multiples of the
// page's own: about 2 where the cost is linear in the page's size. Each figure is the best of
// three. It shows real windows, so it needs an X server: tests/with-xvfb.sh
// build/bench/foliobox_page_bench [FOLDER ENTRY]... The Windows program runs under Wine, in one of
// the tests' Wine prefixes: tests/with-wine.sh "$PWD/build-windows/wine"
//     build-windows/bench/foliobox_page_bench.exe [FOLDER ENTRY]...
// There the real pages' folders are taken on the current drive, which is
// Wine's Z:, the Linux root, when it starts from a Linux folder.

#include "frame/PageView.h"
#include "page/HtmlTree.h"
#include "page/PageCharset.h"
#include "page/PagePreparation.h"
#include "page/ViewMetrics.h"
#include "pictures/PictureDecoders.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/panel.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// The view is as large as the page path takes a view to be (ViewMetrics.h).
constexpr int viewWidth = defaultViewWidth;

// A real page: the folder of its documentation set and its entry's name
// there, as a package of that folder would name it.
struct RealPage
{
    const char* set;
    const char* folder;
    const char* entry;
};

const RealPage realPages[] = {
    {"Python", "/usr/share/doc/python3.11/html", "genindex-all.html"},
    {"Python", "/usr/share/doc/python3.11/html", "contents.html"},
    {"SQLite", "/usr/share/doc/sqlite3", "requirements.html"},
    {"SQLite", "/usr/share/doc/sqlite3", "lang_select.html"},
    {"GTK 3", "/usr/share/gtk-doc/html/gtk3", "api-index-full.html"},
    {"GTK 3", "/usr/share/gtk-doc/html/gtk3", "GtkWidget.html"},
    {"Node.js", "/usr/share/doc/nodejs/api", "all.html"},
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <typename Work>
double Seconds(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The viewer's view, with the folder that the page's pictures are read from.
class BenchView : public PageView
{
public:
    explicit BenchView(wxWindow* parent)
        : PageView(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_DEFAULT_STYLE,
                   "htmlWindow")
    {
    }

    void SetPageLocation(const wxString& location) { m_FS->ChangePathTo(location); }
};

// A page to measure: its bytes, its entry's name, and how its stylesheets
// are read.
struct Page
{
    std::string bytes;
    std::string entry;
    EntryReader readEntry;
    wxString location; // where its pictures are read from, if anywhere
};

struct Figures
{
    double prepare;  // on one thread
    double parallel; // with the styles on StyleThreadsForOnePage() threads
    double parse;    // of prepare: the character set found and the HTML5 parser's tree built
    double toolkit;
    std::size_t markupSize;
    std::vector<std::string> limitsReached;
};

// The best of three, since other work on the machine only ever adds to the
// time: PreparePage, then the toolkit's parse and layout of what it gave,
// with the view emptied before each, so that freeing the last page isn't
// counted.
Figures Measure(BenchView& view, const Page& page)
{
    Figures figures{1e9, 1e9, 1e9, 1e9, 0, {}};
    ViewMarkup prepared, parallel;
    for (int i = 0; i < 3; ++i)
    {
        prepared = ViewMarkup();
        const ViewContext oneThread{viewWidth};
        figures.prepare =
            std::min(figures.prepare, Seconds([&] {
                         prepared = PreparePage(page.bytes, page.entry, page.readEntry, oneThread);
                     }));
        parallel = ViewMarkup();
        const ViewContext threaded{viewWidth, oneThread.pictureLocations, StyleThreadsForOnePage()};
        figures.parallel =
            std::min(figures.parallel, Seconds([&] {
                         parallel = PreparePage(page.bytes, page.entry, page.readEntry, threaded);
                     }));
        figures.parse = std::min(
            figures.parse,
            Seconds([&] { const HtmlTree tree(PageCharset::ForSystem().PageToUtf8(page.bytes)); }));
    }
    figures.markupSize = prepared.markup.size();
    figures.limitsReached = prepared.limitsReached;
    if (parallel.markup != prepared.markup)
        figures.limitsReached.push_back("PREPARED ON THREADS, ITS MARKUP DIFFERS");
    const wxString markup = wxString::FromUTF8(prepared.markup);
    if (!page.location.empty())
        view.SetPageLocation(page.location);
    for (int i = 0; i < 3; ++i)
    {
        view.SetPage("<html><body></body></html>");
        wxTheApp->ProcessIdle();
        figures.toolkit = std::min(figures.toolkit, Seconds([&] { view.SetPage(markup); }));
    }
    view.SetPage("<html><body></body></html>");
    wxTheApp->ProcessIdle();
    return figures;
}

double MiB(std::size_t bytes)
{
    return bytes / (1024.0 * 1024.0);
}

void PrintFigures(const std::string& name, std::size_t size, const Figures& figures)
{
    std::printf("  %-26s %5.2f MiB  prepare %6.3f s, threaded %6.3f s (parse %6.3f s)  "
                "toolkit %6.3f s  ratio %4.2f, threaded %4.2f  markup %5.2f MiB",
                name.c_str(), MiB(size), figures.prepare, figures.parallel, figures.parse,
                figures.toolkit, figures.prepare / figures.toolkit,
                figures.parallel / figures.toolkit, MiB(figures.markupSize));
}

void PrintLimits(const Figures& figures)
{
    for (const std::string& limit : figures.limitsReached)
        std::printf("      (shown in part: %s)\n", limit.c_str());
}

void PrintRow(const std::string& name, std::size_t size, const Figures& figures)
{
    PrintFigures(name, size, figures);
    std::printf("\n");
    PrintLimits(figures);
}

// A larger page's figures, and how they grew from the base page's.
void PrintGrowth(const std::string& name, std::size_t size, const Figures& figures,
                 std::size_t baseSize, const Figures& base)
{
    PrintFigures(name, size, figures);
    std::printf("\n      size x%.2f: prepare x%.2f, threaded x%.2f, toolkit x%.2f\n",
                static_cast<double>(size) / baseSize, figures.prepare / base.prepare,
                figures.parallel / base.parallel, figures.toolkit / base.toolkit);
    PrintLimits(figures);
}

// Where the content of the page's BODY begins and ends, or the whole page
// when it has no BODY tags.
std::pair<std::size_t, std::size_t> BodyContent(const std::string& page)
{
    std::string lower(page);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t open = lower.find("<body");
    const std::size_t begin = open == std::string::npos ? 0 : lower.find('>', open);
    const std::size_t end = lower.rfind("</body");
    if (open == std::string::npos || begin == std::string::npos || end == std::string::npos ||
        end < begin)
        return {0, page.size()};
    return {begin + 1, end};
}

// The page with its body's content twice over: the same markup and styles,
// twice the size.
std::string Doubled(const std::string& page)
{
    const auto [begin, end] = BodyContent(page);
    return page.substr(0, end) + page.substr(begin, end - begin) + page.substr(end);
}

EntryReader FolderReader(const fs::path& folder)
{
    return [folder](const std::string& entry) -> std::optional<std::string> {
        const fs::path path = folder / fs::u8path(entry);
        std::error_code error;
        if (!fs::is_regular_file(path, error))
            return std::nullopt;
        return ReadFile(path);
    };
}

void MeasureRealPage(BenchView& view, const std::string& name, const fs::path& folder,
                     const std::string& entry)
{
    const fs::path path = folder / fs::u8path(entry);
    std::error_code error;
    if (!fs::is_regular_file(path, error))
    {
        std::printf("  %-30s skipped: there is no %s\n", name.c_str(), path.string().c_str());
        return;
    }
    Page page{ReadFile(path), entry, FolderReader(folder),
              wxFileSystem::FileNameToURL(wxFileName(path.string()))};
    const Figures once = Measure(view, page);
    PrintRow(name, page.bytes.size(), once);
    const std::size_t size = page.bytes.size();
    page.bytes = Doubled(page.bytes);
    PrintGrowth("  its body doubled", page.bytes.size(), Measure(view, page), size, once);
}

const char* const generatedStylesheet = R"(
body { margin: 0; font-family: sans-serif; }
div.sidebar { float: left; width: 230px; padding: 8px; background-color: #eeeeee; }
div.body { margin-left: 250px; padding: 0 20px; }
@media (max-width: 700px) { div.mobile-nav { display: block; } }
div.mobile-nav { display: none; }
a.headerlink { visibility: hidden; }
h1, h2 { color: #1a3a5a; font-weight: normal; }
pre { background-color: #f0f4f8; padding: 6px 10px; margin: 8px 0 8px 20px; }
code, tt { font-family: monospace; }
dl.function > dt { font-weight: bold; }
dd { margin-left: 30px; }
dd p { margin: 4px 0; }
p.note { background-color: #ffffe0; padding: 4px; text-align: justify; }
ul.menu { list-style: none; }
ul.menu li { display: inline; }
table.params td { padding: 2px 6px; }
em.warn { color: #a00000; font-style: italic; text-decoration: underline; }
)";

// One section of the generated page: a heading with its hidden mark, a
// definition with paragraphs, a code block, a note and a small table.
std::string GeneratedSection(int n)
{
    const std::string id = std::to_string(n);
    return "<h2 id=\"s" + id + "\">Section " + id + "<a class=\"headerlink\" href=\"#s" + id +
           "\">\xC2\xB6</a></h2>\n"
           "<dl class=\"function\"><dt id=\"f" +
           id + "\"><code>function_" + id +
           "(int width, const char *name)</code></dt><dd><p>Draws the <em>named</em> item " + id +
           " as wide as <code>width</code>.</p><p>Returns zero once it is drawn; "
           "<em class=\"warn\">never</em> call it twice.</p></dd></dl>\n"
           "<pre>for (int i = 0; i &lt; " +
           id +
           "; ++i)\n    draw(i, &quot;item&quot;);</pre>\n"
           "<p class=\"note\">Note: an item wider than the view is cut at its edge, "
           "and the rest of the line waits for the next one.</p>\n"
           "<table class=\"params\"><tr><td><code>width</code></td><td>in pixels</td></tr>"
           "<tr><td><code>name</code></td><td>the item's name</td></tr></table>\n";
}

// A styled page of about size bytes, its stylesheet linked from the package.
Page GeneratedPage(std::size_t size)
{
    std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                       "<title>A long styled page</title>"
                       "<link rel=\"stylesheet\" href=\"_static/theme.css\"></head><body>"
                       "<div class=\"mobile-nav\"><ul><li>Home</li><li>Index</li></ul></div>"
                       "<div class=\"sidebar\"><h3>Contents</h3><ul class=\"menu\">"
                       "<li><a href=\"#s1\">First</a></li><li><a href=\"#s2\">Second</a></li>"
                       "</ul></div><div class=\"body\">";
    for (int n = 1; page.size() < size; ++n)
        page += GeneratedSection(n);
    page += "</div></body></html>";
    return {page,
            "reference/long.html",
            [](const std::string& entry) -> std::optional<std::string> {
                if (entry == "reference/_static/theme.css")
                    return std::string(generatedStylesheet);
                return std::nullopt;
            },
            {}};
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
    // Each line as soon as it is measured: unbuffered, since Windows' C
    // library buffers a line-buffered stream fully.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    wxLog::EnableLogging(false);
    // The pictures of a page are decoded as the viewer decodes them.
    RegisterPictureDecoders();
    PageCharset::FindSystemEncoding();

    // The view is a panel's child of its own size, not the frame's only
    // child, so that it keeps that size where the system holds a window to
    // the screen (Windows; the tests' X servers are 1024 x 768).
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    auto* view = new BenchView(new wxPanel(frame));
    view->SetClientSize(viewWidth, viewHeight);
    frame->SetClientSize(viewWidth, viewHeight);
    frame->Show();
    wxTheApp->ProcessIdle();

    std::printf("Preparing a page (PreparePage, with its stylesheets: on one thread, and\n"
                "threaded, its styles on %u threads; parse: the part of it that finds the\n"
                "character set and builds the HTML5 parser's tree) beside the toolkit's parse\n"
                "and layout of the prepared page (the viewer's view, SetPage, %d x %d);\n"
                "ratio = prepare / toolkit; best of three:\n",
                StyleThreadsForOnePage(), view->GetClientSize().x, view->GetClientSize().y);

    std::printf("A generated styled page:\n");
    Figures first{};
    std::size_t firstSize = 0;
    for (std::size_t mib : {1, 2, 4})
    {
        const Page page = GeneratedPage(mib << 20);
        const Figures figures = Measure(*view, page);
        if (mib == 1)
        {
            PrintRow("generated", page.bytes.size(), figures);
            first = figures;
            firstSize = page.bytes.size();
        }
        else
            PrintGrowth("generated", page.bytes.size(), figures, firstSize, first);
    }

    std::printf("Real pages:\n");
    for (const RealPage& page : realPages)
        MeasureRealPage(*view, std::string(page.set) + " " + page.entry, page.folder, page.entry);
    for (int i = 1; i + 1 < argc; i += 2)
        MeasureRealPage(*view, argv[i + 1], fs::absolute(argv[i]), argv[i + 1]);

    frame->Destroy();
    wxTheApp->ProcessIdle();
    wxEntryCleanup();
    return 0;
}
