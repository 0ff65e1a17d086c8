// Prints how long Back to a large page takes with the view's kept pages and
// without them (the page read, prepared, parsed and laid out again, as
// before the view kept them), beside each other in one run, and Back after
// the window's width changed, when the kept page is laid out again alone, and
// what drawing a screen of the page costs the toolkit, as at any repaint.
// Then the memory that the kept page holds, as the view estimates it
// (KeptPages::EstimatedBytes) and as the heap's shrinking measures it when
// the view drops it. The page is Python's contents page (python3-doc's
// contents.html, 2.5 MB), packaged with the stylesheets and pictures of the
// _static folder beside it, or the page given as its folder and its entry's
// name there. Each time is the best of three; Back's includes the view's
// Update(), which paints the page on Windows, while GTK paints it at its next
// frame: the drawing is measured on its own too. It shows the program's main window, so it needs an
// X server: tests/with-xvfb.sh build/bench/foliobox_back_bench [FOLDER ENTRY] The Windows program
// runs under Wine, in one of the tests' Wine prefixes: tests/with-wine.sh "$PWD/build-windows/wine"
//     build-windows/bench/foliobox_back_bench.exe [FOLDER ENTRY]
// There the heap is the C runtime's, without the bitmaps of pictures.

#include "HeapInUse.h"
#include "frame/CommandIds.h"
#include "frame/MyFrame.h"
#include "frame/PageView.h"
#include "package/PackageFSHandler.h"
#include "package/PageLocations.h"
#include "package/PlainTextFilter.h"
#include "page/PageCharset.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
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
#include <functional>
#include <string>

namespace
{
constexpr const char* pythonDocs = "/usr/share/doc/python3.11/html";
constexpr const char* contentsPage = "contents.html";
constexpr int rounds = 3;

bool AddFile(wxZipOutputStream& zip, const wxString& path, const wxString& entry)
{
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return false;
    std::string bytes(static_cast<std::size_t>(file.Length()), '\0');
    file.Read(bytes.data(), bytes.size());
    zip.PutNextEntry(entry);
    zip.Write(bytes.data(), bytes.size());
    return true;
}

// The package: the page under its own name, what its _static folder holds,
// and small pages for the viewer's commands.
bool WritePackage(const wxString& folder, const wxString& entry)
{
    wxFFileOutputStream out("foliobox.bin");
    wxZipOutputStream zip(out);
    if (!AddFile(zip, folder + "/" + entry, entry))
        return false;
    wxArrayString statics;
    if (wxDir::Exists(folder + "/_static"))
        wxDir::GetAllFiles(folder + "/_static", &statics, wxEmptyString, wxDIR_FILES);
    for (const wxString& path : statics)
        AddFile(zip, path, "_static/" + wxFileName(path).GetFullName());
    for (const char* small : {"main.htm", "help.htm", "about.htm"})
    {
        zip.PutNextEntry(small);
        const std::string bytes = "<p>A small page.</p>";
        zip.Write(bytes.data(), bytes.size());
    }
    return zip.Close();
}

double Milliseconds(const std::function<void()>& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void Command(MyFrame* frame, int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    frame->ProcessWindowEvent(command);
}

// Goes to the Contents page, does before, then times Back to the page,
// drawn: the best of the rounds.
double TimeBack(MyFrame* frame, PageView* view, const std::function<void()>& before)
{
    double best = 0;
    for (int round = 0; round < rounds; ++round)
    {
        Command(frame, ID_MENU_CONTENTS);
        view->Update();
        before();
        const double ms = Milliseconds([&] {
            Command(frame, ID_MENU_BACK);
            view->Update();
        });
        best = round == 0 ? ms : std::min(best, ms);
    }
    return best;
}

// Draws the screen of the page that the view shows into a bitmap, as the
// view paints it: on GTK, Update() leaves the painting to the next frame.
void DrawScreen(PageView* view)
{
    const wxSize size = view->GetClientSize();
    const int top = view->CalcUnscrolledPosition(wxPoint(0, 0)).y;
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    wxHtmlRenderingInfo info;
    wxDefaultHtmlRenderingStyle style;
    info.SetStyle(&style);
    view->GetInternalRepresentation()->Draw(dc, 0, -top, top, top + size.y, info);
}

double MiB(std::size_t bytes)
{
    return bytes / (1024.0 * 1024.0);
}
}

int main(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "foliobox_back_bench needs an X server (DISPLAY)\n");
        return 1;
    }
    wxLog::EnableLogging(false);
    const wxString folder = argc > 2 ? wxString(argv[1]) : wxString(pythonDocs);
    const wxString entry = argc > 2 ? wxString(argv[2]) : wxString(contentsPage);
    if (!wxFileExists(folder + "/" + entry))
    {
        std::printf("skipped: %s/%s is not there (python3-doc not installed)\n",
                    folder.utf8_str().data(), entry.utf8_str().data());
        wxEntryCleanup();
        return 0;
    }

    PackageFSHandler::Register();
    PlainTextFilter::Register();
    PageCharset::FindSystemEncoding();
    const wxString temp = wxFileName::CreateTempFileName("foliobox-bench");
    wxRemoveFile(temp);
    wxMkdir(temp);
    wxSetWorkingDirectory(temp);
    if (!WritePackage(folder, entry))
    {
        std::fprintf(stderr, "can't package %s\n", entry.utf8_str().data());
        return 1;
    }

    auto* frame = new MyFrame("Foliobox", wxPoint(1, 1), wxSize(1024, 738));
    frame->Show();
    wxTheApp->ProcessIdle();
    auto* view = static_cast<PageView*>(g_htmlWindow);
    const wxString page = wxString(PageLocations::home).BeforeLast(':') + ":" + entry;
    const double first = Milliseconds([&] {
        view->LoadPage(page);
        view->Update();
    });
    std::printf("Back to %s/%s (%.2f MB), window 1024 x 738, from a small page:\n",
                folder.utf8_str().data(), entry.utf8_str().data(),
                wxFileName::GetSize(folder + "/" + entry).ToDouble() / 1e6);
    std::printf("  first shown: %.1f ms\n", first);

    const double without = TimeBack(frame, view, [&] { view->ForgetLayouts(); });
    const double with = TimeBack(frame, view, [] {});
    std::printf("  Back without the kept pages: %.1f ms\n", without);
    std::printf("  Back with the kept pages:    %.1f ms (%.0f times as fast)\n", with,
                without / std::max(with, 0.001));
    double drawing = 0;
    for (int round = 0; round < rounds; ++round)
    {
        const double ms = Milliseconds([&] { DrawScreen(view); });
        drawing = round == 0 ? ms : std::min(drawing, ms);
    }
    std::printf("  the toolkit's drawing of a screen of the page, as at any repaint: %.1f ms\n",
                drawing);
    wxSize size = frame->GetSize();
    const double narrower = TimeBack(frame, view, [&] {
        const int width = view->GetClientSize().x;
        size.x -= 40;
        frame->SetSize(size);
        // The window system gives the new size through the event loop.
        const auto start = std::chrono::steady_clock::now();
        while (view->GetClientSize().x == width &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(2))
            wxTheApp->Yield(true);
    });
    std::printf("  Back with the kept pages, the window 40 pixels narrower each time: %.1f ms "
                "(laid out again)\n",
                narrower);

    Command(frame, ID_MENU_CONTENTS);
    const KeptPages& kept = view->Kept();
    const std::size_t count = kept.Count();
    const std::size_t estimated = kept.Bytes();
    const std::size_t heapWithPage = HeapInUse();
    view->ForgetLayouts();
    const std::size_t heapWithout = HeapInUse();
    std::printf("  kept pages: %zu, holding %.1f MiB as estimated; the heap shrank by %.1f MiB "
                "when they were dropped\n",
                count, MiB(estimated), MiB(heapWithPage - std::min(heapWithPage, heapWithout)));

    frame->Destroy();
    wxTheApp->ProcessIdle();
    wxSetWorkingDirectory(wxGetHomeDir());
    wxFileName::Rmdir(temp, wxPATH_RMDIR_RECURSIVE);
    wxEntryCleanup();
    return 0;
}
