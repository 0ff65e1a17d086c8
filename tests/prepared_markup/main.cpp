// foliobox_prepared_markup PACKAGE OUTPUT: writes to OUTPUT what the view gets
// of every page and text of the package, read through the viewer's own file
// system as the view reads it, each after a line with its entry's name and
// size. The Linux program and the Windows program write the same bytes for
// the same package when their page paths agree, which same-on-both.sh checks.

#include "package/DocumentReaders.h"
#include "package/EntryType.h"
#include "package/PackageFSHandler.h"
#include "package/WholeStream.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/init.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Exit statuses.
constexpr int written = 0;
constexpr int failed = 1;
constexpr int misused = 2;

// The names of the package's pages and texts, in the order of its catalogue.
std::vector<wxString> PagesAndTexts(const wxString& package)
{
    wxFFileInputStream file(package);
    wxZipInputStream zip(file);
    std::vector<wxString> names;
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()})
    {
        const wxString name = entry->GetName(wxPATH_UNIX);
        const wxString type = EntryType::Of(name);
        if (!entry->IsDir() && (type == EntryType::page || type == EntryType::text))
            names.push_back(name);
    }
    return names;
}

// What the view reads of the entry at location, or nothing when it gets no file.
bool ReadAsView(wxFileSystem& fileSystem, const wxString& location, std::string& bytes)
{
    const std::unique_ptr<wxFSFile> file(fileSystem.OpenFile(location));
    return file && ReadWholeStream(*file->GetStream(), PackageFSHandler::maxEntrySize, bytes) ==
                       WholeRead::Whole;
}
}

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fputs("usage: foliobox_prepared_markup PACKAGE OUTPUT\n", stderr);
        return misused;
    }
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk())
    {
        std::fputs("foliobox_prepared_markup: can't start the toolkit\n", stderr);
        return failed;
    }
    RegisterDocumentReaders(DocumentReader::View);

    const wxFileName package(wxString::FromUTF8(argv[1]));
    const std::vector<wxString> names = PagesAndTexts(package.GetFullPath());
    if (names.empty())
    {
        std::fprintf(stderr, "foliobox_prepared_markup: no pages in %s\n", argv[1]);
        return failed;
    }
    // Written in binary, so that the Windows program's lines end as the Linux one's.
    FILE* output = std::fopen(argv[2], "wb");
    if (!output)
    {
        std::fprintf(stderr, "foliobox_prepared_markup: can't write %s\n", argv[2]);
        return failed;
    }
    // Entries are named as the viewer names them, in the package's folder.
    if (!package.GetPath().empty())
        wxSetWorkingDirectory(package.GetPath());
    wxFileSystem fileSystem;
    int status = written;
    for (const wxString& name : names)
    {
        std::string bytes;
        if (!ReadAsView(fileSystem, package.GetFullName() + "#zip:" + name, bytes))
            status = failed;
        const std::string heading =
            "== " + name.utf8_string() + " " + std::to_string(bytes.size()) + "\n";
        std::fwrite(heading.data(), 1, heading.size(), output);
        std::fwrite(bytes.data(), 1, bytes.size(), output);
        std::fputc('\n', output);
    }
    return std::fclose(output) == 0 ? status : failed;
}
