// Prints what reading the document package costs through the program's
// handler, beside the toolkit's plain archive handler: the time and the peak
// memory to refuse an entry that inflates far past the limit, and the time to
// read an ordinary page. Linux only (it reads the peak from /proc).

#include "PeakResident.h"
#include "WithHandler.h"
#include "package/PackageFSHandler.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/sysopt.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace
{
constexpr std::size_t bombSize = std::size_t(1) << 30;
constexpr int pageReads = 2000;

// A page of about 40 KB, as long as a chapter of a real document.
std::string OrdinaryPage()
{
    std::string page = "<html><head><title>A chapter</title></head><body>";
    for (int i = 0; i < 400; ++i)
        page += "<p>Paragraph " + std::to_string(i) + ": the reader follows the links.</p>";
    return page + "</body></html>";
}

// Writes a package with page.htm and bomb.htm, 1 GiB of zeros that deflate
// to about 1 MB. With lyingSize, the headers give bomb.htm as 1000 bytes.
void WritePackage(const wxString& path, bool lyingSize)
{
    {
        wxFFileOutputStream file(path);
        wxZipOutputStream zip(file);
        const std::string page = OrdinaryPage();
        zip.PutNextEntry("page.htm");
        zip.Write(page.data(), page.size());
        auto* bomb = new wxZipEntry("bomb.htm");
        if (lyingSize)
            bomb->SetSize(1000);
        zip.PutNextEntry(bomb);
        const std::string zeros(1 << 20, '\0');
        for (std::size_t written = 0; written < bombSize; written += zeros.size())
            zip.Write(zeros.data(), zeros.size());
        zip.Close();
    }
    if (!lyingSize)
        return;
    // The writer puts the real size in the headers when the entry closes;
    // put the lie back, in the local header and in the central directory.
    wxFFile file(path, "r+b");
    const std::size_t length = file.Length();
    std::string bytes(length, '\0');
    file.Read(bytes.data(), length);
    const unsigned char lie[4] = {0xE8, 0x03, 0, 0};
    for (std::size_t at = bytes.find("bomb.htm"); at != std::string::npos;
         at = bytes.find("bomb.htm", at + 1))
    {
        std::size_t sizeField = 0;
        if (at >= 46 && bytes.compare(at - 46, 4, "PK\x01\x02") == 0)
            sizeField = at - 46 + 24;
        else if (at >= 30 && bytes.compare(at - 30, 4, "PK\x03\x04") == 0)
            sizeField = at - 30 + 22;
        else
            continue;
        file.Seek(sizeField);
        file.Write(lie, sizeof lie);
    }
}

struct Reading
{
    bool opened;
    std::size_t bytes;
};

Reading ReadEntry(wxFileSystem& fs, const wxString& location)
{
    std::unique_ptr<wxFSFile> file(fs.OpenFile(location));
    if (!file)
        return {false, 0};
    static char buffer[64 * 1024];
    std::size_t total = 0;
    wxInputStream* in = file->GetStream();
    while (in->Read(buffer, sizeof buffer).LastRead() > 0)
        total += in->LastRead();
    return {true, total};
}

void MeasureBomb(const char* handlerName, const wxString& package)
{
    wxFileSystem fs;
    ResetPeakResident();
    const double residentBefore = PeakResidentMiB();
    const auto start = std::chrono::steady_clock::now();
    const Reading reading = ReadEntry(fs, package + "#zip:bomb.htm");
    std::printf("  %-9s %-12s %9.1f ms  peak +%6.1f MiB  %s\n", handlerName,
                package.utf8_str().data(), Seconds(start) * 1e3, PeakResidentMiB() - residentBefore,
                reading.opened ? wxString::Format("read %zu bytes", reading.bytes).utf8_str().data()
                               : "refused");
}

void MeasurePage(const char* handlerName, const wxString& package)
{
    wxFileSystem fs;
    ReadEntry(fs, package + "#zip:page.htm"); // the archive's catalog is read once, on first use
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < pageReads; ++i)
        ReadEntry(fs, package + "#zip:page.htm");
    std::printf("  %-9s %8.1f us a read (%d reads of a %zu-byte page)\n", handlerName,
                Seconds(start) / pageReads * 1e6, pageReads, OrdinaryPage().size());
}

}

int main()
{
    wxInitializer toolkit;
    wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1);
    wxLog::EnableLogging(false);

    const wxString folder = wxFileName::CreateTempFileName("foliobox-bench");
    wxRemoveFile(folder);
    wxMkdir(folder);
    wxSetWorkingDirectory(folder);
    WritePackage("honest.bin", false);
    WritePackage("lying.bin", true);

    std::printf("An entry of 1 GiB of zeros (the limit is %zu MiB):\n",
                PackageFSHandler::maxEntrySize >> 20);
    WithHandler<PackageFSHandler>([] {
        MeasureBomb("program", "honest.bin");
        MeasureBomb("program", "lying.bin");
    });
    // The plain handler streams the entry; the view would then hold all of
    // it as the text of one page, four bytes a character.
    WithHandler<wxArchiveFSHandler>([] { MeasureBomb("plain", "honest.bin"); });

    std::printf("An ordinary page:\n");
    WithHandler<PackageFSHandler>([] { MeasurePage("program", "honest.bin"); });
    WithHandler<wxArchiveFSHandler>([] { MeasurePage("plain", "honest.bin"); });

    wxSetWorkingDirectory(wxGetHomeDir());
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
