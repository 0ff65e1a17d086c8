// The start-up of every fuzz target: the toolkit without a display, toolkit
// assertions as findings, and a working folder of the process's own for the
// package that each input is written to, since several fuzzing processes
// run side by side.

#include "FuzzTarget.h"

#include "HeadlessToolkit.h"

#include <wx/filefn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace
{
std::string g_folder;

// A toolkit assertion is a state that the toolkit's authors held impossible:
// a finding like a crash, so that its input is kept.
void AbortOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                   const wxString& msg)
{
    std::fprintf(
        stderr, "toolkit assertion at %s:%d in %s: %s %s\n",
        static_cast<const char*>(file.utf8_str()), line, static_cast<const char*>(func.utf8_str()),
        static_cast<const char*>(cond.utf8_str()), static_cast<const char*>(msg.utf8_str()));
    std::abort();
}

void RemoveFolder()
{
    std::error_code error;
    std::filesystem::remove_all(g_folder, error);
}
}

int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartHeadlessToolkit(argc, argv);
    wxSetAssertHandler(AbortOnAssert);

    std::string folder = (std::filesystem::temp_directory_path() / "foliobox-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0)
    {
        std::perror("working folder");
        std::exit(EXIT_FAILURE);
    }
    g_folder = folder;
    std::atexit(RemoveFolder);
    return 0;
}
