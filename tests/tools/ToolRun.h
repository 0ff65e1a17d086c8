// Runs one of the tools as a process of its own, in a working folder, and
// keeps its exit status and what it printed.
#pragma once

#include <string>
#include <vector>

struct ToolRun
{
    int status = -1; // the exit status, or -1 when the tool didn't exit normally
    std::string out;
    std::string err;
};

// arguments are passed as they are, each quoted for the shell.
ToolRun RunTool(const std::string& tool, const std::vector<std::string>& arguments,
                const std::string& folder = ".");

// A fresh, empty folder under the system's temporary folder, removed when
// the tests end.
std::string FreshFolder();

std::string ReadFileBytes(const std::string& path);
