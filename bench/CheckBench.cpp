// Prints what foliobox-check's checking costs on a generated package of
// 20,000 pages (or on a package named on the command line): entries checked
// a second and peak memory, beside a baseline measured in the same run, the
// toolkit's plain archive handler reading every entry once and checking
// nothing. Linux only (it reads the peak from /proc).

#include "PeakResident.h"
#include "check/PackageChecker.h"
#include "check/ViewerToolkit.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int pageCount = 20000;
constexpr int pagesAPicture = 100;

std::string PageName(int i)
{
    return i == 0 ? "main.htm"
                  : "part" + std::to_string(i / 1000) + "/page" + std::to_string(i) + ".htm";
}

// A page of about 3 KB: a title, sections with anchors, links to its
// neighbours and their sections, and now and then a picture.
std::string Page(int i)
{
    std::string page = "<html><head><title>Page " + std::to_string(i) +
                       "</title></head><body><h1>Page " + std::to_string(i) + "</h1>\n";
    const std::string up = i == 0 ? "" : "../";
    for (int section = 0; section < 8; ++section)
    {
        page += "<h2 id=\"s" + std::to_string(section) + "\">Section</h2><p>Text of the section, " +
                "long enough to be a paragraph of a manual that somebody wrote.\n";
        const int next = (i + section + 1) % pageCount;
        page += "<a href=\"" + up + PageName(next) + "#s" + std::to_string(section) +
                "\">next</a></p>\n";
    }
    if (i % pagesAPicture == 0)
        page += "<img src=\"" + up + "pictures/p" + std::to_string(i) + ".png\">\n";
    return page + "<a href=\"" + up + "help.htm\">Contents</a></body></html>\n";
}

void WritePackage(const wxString& path)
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
        put(PageName(i), Page(i));
    put("help.htm", "<html><head><title>Contents</title></head><body><a "
                    "href=\"main.htm\">Home</a></body></html>");
    put("about.htm", "<html><head><title>About</title></head><body>About</body></html>");
    for (int i = 0; i < pageCount; i += pagesAPicture)
        put("pictures/p" + std::to_string(i) + ".png", png);
    zip.Close();
}

// The baseline: every entry read once through the toolkit's archive handler.
std::size_t ReadPlainly(const wxString& path)
{
    std::vector<wxString> names;
    {
        wxFFileInputStream file(path);
        wxZipInputStream zip(file);
        while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()})
            names.push_back(entry->GetName(wxPATH_UNIX));
    }
    wxArchiveFSHandler handler;
    wxFileSystem fs;
    const wxString url = wxFileSystem::FileNameToURL(wxFileName(path)) + "#zip:";
    static char buffer[64 * 1024];
    for (const wxString& name : names)
    {
        std::unique_ptr<wxFSFile> entry(handler.OpenFile(fs, url + name));
        if (entry)
            while (entry->GetStream()->Read(buffer, sizeof buffer).LastRead() > 0)
                ;
    }
    return names.size();
}

void Report(const char* what, std::size_t entries, double seconds, double peakMiB)
{
    std::printf("  %-34s %7zu entries %7.2f s %9.0f entries/s  peak %6.1f MiB\n", what, entries,
                seconds, entries / seconds, peakMiB);
}
}

int main(int argc, char** argv)
{
    wxInitializer toolkit(argc, argv);
    SetUpToolkitAsViewer();
    wxLog::EnableLogging(false);

    wxString package;
    wxString folder;
    if (argc > 1)
        package = wxString::FromUTF8(argv[1]);
    else
    {
        folder = wxFileName::CreateTempFileName("foliobox-check-bench");
        wxRemoveFile(folder);
        wxMkdir(folder);
        package = folder + "/foliobox.bin";
        const auto start = std::chrono::steady_clock::now();
        WritePackage(package);
        std::printf("Generated %d pages in %.1f s (%.1f MB)\n", pageCount, Seconds(start),
                    wxFileName::GetSize(package).ToDouble() / 1e6);
    }
    std::printf("Checking %s:\n", static_cast<const char*>(package.utf8_str()));

    ResetPeakResident();
    auto start = std::chrono::steady_clock::now();
    const std::size_t plain = ReadPlainly(package);
    Report("baseline: read each entry, plainly", plain, Seconds(start), PeakResidentMiB());

    ResetPeakResident();
    start = std::chrono::steady_clock::now();
    PackageChecker checker(package, package);
    checker.Check();
    Report("foliobox-check's whole check", checker.GetTotals().entries, Seconds(start),
           PeakResidentMiB());
    std::printf("  %zu findings, %zu links\n", checker.Findings().size(),
                checker.GetTotals().links);

    if (!folder.empty())
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
