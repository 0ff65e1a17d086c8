// One thing that foliobox-check found in a package: where, how bad, and what.
#pragma once

#include <wx/string.h>

enum class Severity
{
    Error,   // the reader hits a failure
    Warning, // the reader sees less than the author meant
    Info,    // worth knowing, harmless to the reader
};

struct Finding
{
    wxString entry; // the entry's name; the package's file name for the whole package
    int line;       // 1-based line in the entry, 0 when it concerns the whole entry
    Severity severity;
    wxString code; // stable identifier, one of those listed in the manual page
    wxString message;
    // What the finding is about beyond its place: the entry that a broken
    // link or picture looks for, an anchor after its '#', or a folder
    // outside the package. Findings of one code and one target are shown
    // as one group. Empty for findings that are never grouped.
    wxString target = wxString();
};

// The word for a severity in the output: "error", "warning" or "info".
const char* SeverityName(Severity severity);

// Orders findings by entry, line, severity, code and message, so that the
// output of two runs compares line by line.
bool operator<(const Finding& a, const Finding& b);
