// Prints the peak memory of showing a picture of 12000 x 12000 pixels that
// deflate has made small, through the program's handler, which refuses it by
// its headers, beside the toolkit's plain archive handler, which lets it be
// decoded; and, for scale, of pictures at the limit and of a screen's size.
// Each picture is shown as the view shows one: decoded into a wxImage, then
// made into the bitmap that it draws. Linux only (it reads the peak from
// /proc).

#include "PeakResident.h"
#include "WithHandler.h"
#include "package/PackageFSHandler.h"
#include "pictures/PictureDecoders.h"
#include "pictures/PictureSizeLimit.h"
#include "support/CraftedPictures.h"

#include <wx/bitmap.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace
{
const char* const packageName = "pictures.bin";

struct Picture
{
    const char* entry;
    std::uint32_t width;
    std::uint32_t height;
};

void WritePackage(const Picture* pictures, std::size_t count)
{
    wxFFileOutputStream file(packageName);
    wxZipOutputStream zip(file);
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::string png = BlackPng(pictures[i].width, pictures[i].height);
        zip.PutNextEntry(pictures[i].entry);
        zip.Write(png.data(), png.size());
        std::printf("  %-10s %5u x %5u pixels in %7zu bytes\n", pictures[i].entry,
                    pictures[i].width, pictures[i].height, png.size());
    }
    zip.Close();
}

void MeasurePicture(const char* handlerName, const Picture& picture)
{
    wxFileSystem fs;
    ResetPeakResident();
    const double residentBefore = PeakResidentMiB();
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<wxFSFile> file(fs.OpenFile(wxString(packageName) + "#zip:" + picture.entry));
    wxString outcome = "refused";
    if (file)
    {
        // The plain handler's entries can't seek, which the toolkit needs to
        // find a picture's format; they are read whole first, as the
        // program's handler reads them.
        wxMemoryOutputStream whole;
        whole.Write(*file->GetStream());
        wxMemoryInputStream in(whole);
        const wxImage image(in, wxBITMAP_TYPE_ANY);
        const wxBitmap bitmap(image);
        outcome = bitmap.IsOk()
                      ? wxString::Format("shown, %d x %d", bitmap.GetWidth(), bitmap.GetHeight())
                      : wxString("not decoded");
    }
    std::printf("  %-9s %-10s %8.1f ms  peak +%7.1f MiB  %s\n", handlerName, picture.entry,
                Seconds(start) * 1e3, PeakResidentMiB() - residentBefore,
                outcome.utf8_str().data());
}

}

int main()
{
    wxInitializer toolkit;
    wxLog::EnableLogging(false);
    RegisterPictureDecoders();

    const wxString folder = wxFileName::CreateTempFileName("foliobox-bench");
    wxRemoveFile(folder);
    wxMkdir(folder);
    wxSetWorkingDirectory(folder);

    // The largest square within the limit.
    const auto side = static_cast<std::uint32_t>(std::sqrt(double(PictureSizeLimit::maxPixels)));
    const Picture huge = {"huge.png", 12000, 12000};
    const Picture atLimit = {"limit.png", side, side};
    const Picture screen = {"screen.png", 1920, 1080};
    const Picture pictures[] = {huge, atLimit, screen};
    std::printf("Pictures, grey, 8 bits a pixel (the limit is %u megapixels):\n",
                PictureSizeLimit::maxMegapixels);
    WritePackage(pictures, std::size(pictures));

    std::printf("Shown as the view shows a picture (decoded, then made a bitmap):\n");
    WithHandler<PackageFSHandler>([&] {
        MeasurePicture("program", huge);
        MeasurePicture("program", atLimit);
        MeasurePicture("program", screen);
    });
    WithHandler<wxArchiveFSHandler>([&] {
        MeasurePicture("plain", screen);
        MeasurePicture("plain", huge);
    });

    wxSetWorkingDirectory(wxGetHomeDir());
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
