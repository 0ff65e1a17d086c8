// Running the tools through the shell.

#include "ToolRun.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The shell expands nothing inside single quotes. A quote within the text closes the string, adds
// an escaped quote and opens it again, so it's becomes 'it'\''s'.
std::string Quote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The folders made for the tests, removed with all they hold when the tests
// end, so that runs leave nothing in the temporary folder.
struct MadeFolders
{
    std::vector<std::string> paths;

    ~MadeFolders()
    {
        std::error_code ignored;
        for (const std::string& path : paths)
            std::filesystem::remove_all(path, ignored);
    }
};

MadeFolders madeFolders;
}

// A file that can't be opened gives an empty string, the same as an empty file.
std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string FreshFolder()
{
    // A writable array, since mkdtemp puts the name it chose in place of the Xs.
    char name[] = "/tmp/foliobox-tools-XXXXXX";
    if (!mkdtemp(name))
        return "";
    madeFolders.paths.push_back(name);
    return name;
}

ToolRun RunTool(const std::string& tool, const std::vector<std::string>& arguments,
                const std::string& folder)
{
    const std::string errors = FreshFolder() + "/stderr";
    // If cd fails, the tool isn't started. A tool still running after 100 seconds is stopped, and
    // timeout then exits with 124.
    std::string command = "cd " + Quote(folder) + " && timeout 100 " + Quote(tool);
    for (const std::string& argument : arguments)
        command += " " + Quote(argument);
    command += " 2>" + Quote(errors);

    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char chunk[4096];
    // Appending by count keeps zero bytes in the output.
    for (std::size_t got; (got = fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        run.out.append(chunk, got);
    // pclose waits for the command to end, so the errors are read only afterwards.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadFileBytes(errors);
    return run;
}
