// Collecting a folder's files and writing them as a ZIP archive.

#include "pack/PackageWriter.h"

#include "check/EntryName.h"
#include "check/ReasonLog.h"
#include "package/PackageFSHandler.h"

#include <wx/datetime.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{
// Deflating these gains nothing: their data is compressed already.
const char* const storedExtensions[] = {"png", "jpg", "jpeg", "gif"};

// Compares names by their UTF-8 bytes, so that the order doesn't depend on
// the locale.
bool ByBytes(const wxString& a, const wxString& b)
{
    return std::string(a.utf8_str()) < std::string(b.utf8_str());
}
}

PackageWriter::PackageWriter(const wxString& folder) : m_folder(folder) {}

bool PackageWriter::IsStored(const wxString& name)
{
    const wxString extension = wxFileName(name, wxPATH_UNIX).GetExt().Lower();
    return std::find(std::begin(storedExtensions), std::end(storedExtensions), extension) !=
           std::end(storedExtensions);
}

bool PackageWriter::Collect(const wxString& leaveOut)
{
    namespace fs = std::filesystem;
    const fs::path root(m_folder.utf8_string());
    std::error_code error;
    if (!fs::is_directory(root, error))
    {
        m_problems.push_back(m_folder + ": no such folder");
        return false;
    }
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error))
    {
        if (!it->is_regular_file(error) ||
            fs::equivalent(it->path(), fs::path(leaveOut.utf8_string()), error))
            continue;
        const wxString name =
            wxString::FromUTF8(it->path().lexically_relative(root).generic_u8string());
        const wxString unlocatable = WhyUnlocatable(name);
        if (!unlocatable.empty())
            m_problems.push_back(name +
                                 ": no link could reach this file in a package: " + unlocatable);
        else if (it->file_size(error) > PackageFSHandler::maxEntrySize)
            m_problems.push_back(
                wxString::Format("%s: the viewer reads no entry larger than %zu MiB", name,
                                 PackageFSHandler::maxEntrySize / (1024 * 1024)));
        m_names.push_back(name);
    }
    if (error)
        m_problems.push_back(m_folder + ": " + wxString::FromUTF8(error.message()));
    std::sort(m_names.begin(), m_names.end(), ByBytes);
    if (std::find(m_names.begin(), m_names.end(), "main.htm") == m_names.end())
        m_problems.push_back(m_folder + ": there is no main.htm, the page that the viewer opens");
    return m_problems.empty();
}

bool PackageWriter::Write(const wxString& output)
{
    wxDateTime time;
    time.SetFromDOS(entryDosTime);
    // The ZIP writer reports some failures only to the log, at the next entry.
    ReasonLog log;
    wxMemoryOutputStream archive;
    {
        wxZipOutputStream zip(archive, 9);
        for (const wxString& name : m_names)
        {
            wxFFile source(m_folder + "/" + name, "rb");
            std::string bytes;
            if (source.IsOpened())
            {
                bytes.resize(static_cast<std::size_t>(std::max<wxFileOffset>(0, source.Length())));
                if (source.Read(bytes.data(), bytes.size()) != bytes.size())
                    source.Close();
            }
            if (!source.IsOpened())
            {
                m_problems.push_back(name + ": can't be read");
                break;
            }
            auto* entry = new wxZipEntry(name, time);
            entry->SetMethod(IsStored(name) ? wxZIP_METHOD_STORE : wxZIP_METHOD_DEFLATE);
            // A stored entry's size goes into its header before its data.
            entry->SetSize(bytes.size());
            if (!zip.PutNextEntry(entry) || !zip.Write(bytes.data(), bytes.size()).IsOk())
            {
                m_problems.push_back(name + ": can't be written to " + output);
                break;
            }
        }
        if (!zip.Close() && m_problems.empty())
            m_problems.push_back(output + ": can't be written");
    }
    if (!log.Empty())
        m_problems.push_back(output + ": " + log.Text());
    if (!m_problems.empty())
        return false;

    const wxStreamBuffer& bytes = *archive.GetOutputStreamBuffer();
    wxTempFile file(output);
    if (!file.IsOpened() || !file.Write(bytes.GetBufferStart(), archive.GetLength()) ||
        !file.Commit())
    {
        m_problems.push_back(output + ": can't be written");
        return false;
    }
    return true;
}
