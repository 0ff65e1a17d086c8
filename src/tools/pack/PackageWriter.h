// Makes a document package from a folder, reproducibly: the same files give
// the same bytes, whenever and wherever they are packed. Entries are sorted by
// name and carry one fixed time; pages and other text are deflated, pictures
// that are compressed already are stored.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

class PackageWriter
{
public:
    // The time that every entry carries: 2024-01-01 00:00, as the ZIP
    // format's DOS date and time.
    static constexpr std::uint32_t entryDosTime = ((2024 - 1980) << 25) | (1 << 21) | (1 << 16);

    explicit PackageWriter(const wxString& folder);

    // Lists the folder's files, following symbolic links that stay inside
    // it. Returns false, with Problems() saying why, when it can't be packed:
    // a name that no location can reach or that isn't UTF-8, no main.htm, a
    // file too large for the viewer, a file or folder that can't be read, or
    // an output inside the folder other than its foliobox.bin. That one, the
    // package about to be written, is left out, so that packing a folder
    // into itself twice doesn't pack the first package into the second.
    bool Collect(const wxString& output);

    // Writes the package to output through a temporary file beside it, so
    // that a failure leaves no file behind and an existing one untouched.
    bool Write(const wxString& output);

    const std::vector<wxString>& Problems() const { return m_problems; }
    // What was left out without stopping the packing: symbolic links that
    // lead outside the folder or nowhere, and what is neither file nor folder.
    const std::vector<wxString>& Warnings() const { return m_warnings; }
    const std::vector<wxString>& EntryNames() const { return m_names; }

    // Whether an entry of this name is stored rather than deflated.
    static bool IsStored(const wxString& name);

private:
    // prefix: the entry names' start for the files of folder; visited: the
    // folders that hold it, so that a link back to one of them ends.
    void CollectFolder(const std::filesystem::path& folder, const wxString& prefix,
                       std::set<std::filesystem::path>& visited);

    wxString m_folder;
    std::filesystem::path m_root;                      // the folder, canonical
    std::filesystem::path m_leftOut;                   // the output, canonical
    std::vector<wxString> m_names;                     // sorted, '/' between folders
    std::map<wxString, std::filesystem::path> m_paths; // of each name's file
    std::vector<wxString> m_problems;
    std::vector<wxString> m_warnings;
};
