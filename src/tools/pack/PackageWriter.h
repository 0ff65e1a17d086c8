// Makes a document package from a folder, reproducibly: the same files give
// the same bytes, whenever and wherever they are packed. Entries are sorted by
// name and carry one fixed time; pages and other text are deflated, pictures
// that are compressed already are stored.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

class PackageWriter
{
public:
    // The time that every entry carries: 2024-01-01 00:00, as the ZIP
    // format's DOS date and time.
    static constexpr std::uint32_t entryDosTime = ((2024 - 1980) << 25) | (1 << 21) | (1 << 16);

    explicit PackageWriter(const wxString& folder);

    // Lists the folder's files. Returns false, with Problems() saying why,
    // when it can't be packed: a name that no location can reach, no
    // main.htm, a file too large for the viewer, or a folder that can't be read.
    // leaveOut, the package about to be written, is not packed even when it
    // lies in the folder, so that packing a folder into itself twice doesn't
    // pack the first package into the second.
    bool Collect(const wxString& leaveOut);

    // Writes the package to output through a temporary file beside it, so
    // that a failure leaves no file behind and an existing one untouched.
    bool Write(const wxString& output);

    const std::vector<wxString>& Problems() const { return m_problems; }
    const std::vector<wxString>& EntryNames() const { return m_names; }

    // Whether an entry of this name is stored rather than deflated.
    static bool IsStored(const wxString& name);

private:
    wxString m_folder;
    std::vector<wxString> m_names; // sorted, '/' between folders
    std::vector<wxString> m_problems;
};
