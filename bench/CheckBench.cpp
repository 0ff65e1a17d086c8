// Prints what foliobox-check's checking costs on generated packages of 1,000
// to 20,000 pages that declare their character set and hold text that isn't
// ASCII (or on the packages named on the command line): the time of the
// whole check on every core and on one, and its peak memory, beside a
// baseline measured in the same run, every entry read once, in catalogue
// order, on one core, and checked for nothing. The time a page tells whether
// the check grows linearly. Linux only (it reads the peak from /proc).

#include "PeakResident.h"
#include "check/PackageChecker.h"
#include "package/WholeStream.h"
#include "pictures/PictureDecoders.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
const int pageCounts[] = {1000, 2000, 4000, 8000, 20000};
constexpr int pagesAPicture = 100;
// The check on every core should take at most this many times the reading.
constexpr double goalRatio = 2;

std::string PageName(int i)
{
    return i == 0 ? "main.htm"
                  : "part" + std::to_string(i / 1000) + "/page" + std::to_string(i) + ".htm";
}

// A page of about 3 KB: a character-set declaration, a title, sections with
// anchors and text in UTF-8 or ISO-8859-1 that isn't ASCII, links to its
// neighbours and their sections, and now and then a picture.
std::string Page(int i, int pageCount)
{
    const bool latin1 = i % 2 == 1;
    const std::string accented =
        latin1 ? "caf\xE9 na\xEFve \xFC" : "caf\xC3\xA9 na\xC3\xAFve \xC3\xBC";
    std::string page = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                       "charset=" +
                       std::string(latin1 ? "ISO-8859-1" : "UTF-8") + "\"><title>Page " +
                       std::to_string(i) + "</title></head><body><h1>Page " + std::to_string(i) +
                       "</h1>\n";
    const std::string up = i == 0 ? "" : "../";
    for (int section = 0; section < 8; ++section)
    {
        page += "<h2 id=\"s" + std::to_string(section) + "\">Section</h2><p>Text of the " +
                accented + " section, long enough to be a paragraph of a manual.\n";
        const int next = (i + section + 1) % pageCount;
        page += "<a href=\"" + up + PageName(next) + "#s" + std::to_string(section) +
                "\">next</a></p>\n";
    }
    if (i % pagesAPicture == 0)
        page += "<img src=\"" + up + "pictures/p" + std::to_string(i) + ".png\">\n";
    return page + "<a href=\"" + up + "help.htm\">Contents</a></body></html>\n";
}

void WritePackage(const wxString& path, int pageCount)
{
    wxImage picture(64, 48);
    wxMemoryOutputStream encoded;
    picture.SaveFile(encoded, wxBITMAP_TYPE_PNG);
    std::string png(encoded.GetLength(), '\0');
    encoded.CopyTo(png.data(), png.size());

    wxFFileOutputStream file(path);
    wxZipOutputStream zip(file);
    auto put = [&zip](const std::string& name, const std::string& bytes) {
        zip.PutNextEntry(name);
        zip.Write(bytes.data(), bytes.size());
    };
    for (int i = 0; i < pageCount; ++i)
        put(PageName(i), Page(i, pageCount));
    put("help.htm", "<html><head><title>Contents</title></head><body><a "
                    "href=\"main.htm\">Home</a></body></html>");
    put("about.htm", "<html><head><title>About</title></head><body>About</body></html>");
    for (int i = 0; i < pageCount; i += pagesAPicture)
        put("pictures/p" + std::to_string(i) + ".png", png);
    zip.Close();
}

// The baseline: every entry read once, inflated and whole as the package
// reader reads it, in catalogue order.
std::size_t ReadEveryEntryOnce(const wxString& path)
{
    wxFFileInputStream file(path);
    wxZipInputStream zip(file);
    std::size_t entries = 0;
    std::string bytes;
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()})
    {
        ++entries;
        ReadWholeStream(zip, PackageFSHandler::maxEntrySize, bytes, zip.GetLength());
    }
    return entries;
}

struct Run
{
    double seconds;
    double peakMiB;
    std::size_t entries;
    std::size_t pages;
    std::size_t findings;
};

Run CheckWith(const wxString& package, unsigned threads)
{
    ResetPeakResident();
    const auto start = std::chrono::steady_clock::now();
    PackageChecker checker(package, package);
    checker.SetThreads(threads);
    checker.Check();
    return {Seconds(start), PeakResidentMiB(), checker.GetTotals().entries,
            checker.GetTotals().pages, checker.Findings().size()};
}

void Measure(const wxString& package)
{
    ResetPeakResident();
    const auto start = std::chrono::steady_clock::now();
    const std::size_t entries = ReadEveryEntryOnce(package);
    const double baseline = Seconds(start);
    const double baselinePeak = PeakResidentMiB();
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const Run all = CheckWith(package, cores);
    const Run one = CheckWith(package, 1);

    std::printf("%s: %zu entries, %zu pages, %.1f MB\n",
                static_cast<const char*>(package.utf8_str()), entries, all.pages,
                wxFileName::GetSize(package).ToDouble() / 1e6);
    std::printf("  %-36s %8.3f s  peak %6.1f MiB\n", "baseline: every entry read once, 1 core",
                baseline, baselinePeak);
    const auto report = [&](const std::string& what, const Run& run) {
        std::printf("  %-36s %8.3f s  peak %6.1f MiB  %6.1f x baseline  %7.1f us a page  %zu "
                    "findings\n",
                    what.c_str(), run.seconds, run.peakMiB, run.seconds / baseline,
                    run.seconds * 1e6 / std::max<std::size_t>(1, run.pages), run.findings);
    };
    report("check on " + std::to_string(cores) + " cores", all);
    report("check on 1 core", one);
    std::printf("  goal, the check on every core within %.0f x the baseline: %s (%.1f x)\n",
                goalRatio, all.seconds <= goalRatio * baseline ? "met" : "not met",
                all.seconds / baseline);
}
}

int main(int argc, char** argv)
{
    wxInitializer toolkit(argc, argv);
    RegisterPictureDecoders();
    wxLog::EnableLogging(false);

    if (argc > 1)
    {
        for (int i = 1; i < argc; ++i)
            Measure(wxString::FromUTF8(argv[i]));
        return 0;
    }
    const wxString folder = wxFileName::CreateTempFileName("foliobox-check-bench");
    wxRemoveFile(folder);
    wxMkdir(folder);
    for (const int pageCount : pageCounts)
    {
        const wxString package = folder + wxString::Format("/pages-%d.bin", pageCount);
        WritePackage(package, pageCount);
        Measure(package);
        wxRemoveFile(package);
    }
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
