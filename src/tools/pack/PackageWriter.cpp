// Collecting a folder's files and writing them as a ZIP archive.

#include "pack/PackageWriter.h"

#include "check/ThreadLog.h"
#include "package/PackageFSHandler.h"
#include "page/EntryNames.h"
#include "platform/Platform.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace
{
namespace fs = std::filesystem;

// Deflating these gains nothing: their data is compressed already.
const char* const storedExtensions[] = {"png", "jpg", "jpeg", "gif"};

// Compares names by their UTF-8 bytes, so that the order doesn't depend on
// the locale.
bool ByBytes(const wxString& a, const wxString& b)
{
    // std::string compares bytes as unsigned values: "Z" (0x5A) comes before "a" (0x61), and "é"
    // (0xC3 0xA9) after "z" (0x7A).
    return std::string(a.utf8_str()) < std::string(b.utf8_str());
}

// The system's reason for the last failure of the C library.
wxString LastReason()
{
    // Call this right after the failure, since the next call of the C library may change errno.
    return wxString::FromUTF8(std::generic_category().message(errno));
}

wxString Reason(const std::error_code& error)
{
    return wxString::FromUTF8(error.message());
}

// Whether path is folder or lies inside it; both are canonical.
bool IsWithin(const fs::path& path, const fs::path& folder)
{
    // Compares whole path components, not characters: /docs/ab isn't within /docs/a, though its
    // text begins with it. When the folder's components run out first, or both end together, the
    // path is within.
    auto inFolder = folder.begin();
    auto inPath = path.begin();
    for (; inFolder != folder.end(); ++inFolder, ++inPath)
        if (inPath == path.end() || *inPath != *inFolder)
            return false;
    return true;
}

// Reads a whole file; false, with the system's reason, when it can't.
bool ReadFile(const fs::path& path, std::string& bytes, wxString& reason)
{
    std::FILE* file = std::fopen(path.string().c_str(), "rb");
    if (!file)
    {
        reason = LastReason();
        return false;
    }
    bytes.clear();
    char chunk[64 * 1024];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.append(chunk, got);
    // A short read ends the loop both at the end of the file and on an error, and only ferror
    // tells them apart. The reason is taken before fclose, which could overwrite errno.
    const bool failed = std::ferror(file) != 0;
    if (failed)
        reason = LastReason();
    std::fclose(file);
    return !failed;
}
}

PackageWriter::PackageWriter(const wxString& folder) : m_folder(folder) {}

bool PackageWriter::IsStored(const wxString& name)
{
    // Only the name decides, whatever its letter case: "Map.PNG" is stored, "map.bmp" deflated.
    const wxString extension = wxFileName(name, wxPATH_UNIX).GetExt().Lower();
    return std::find(std::begin(storedExtensions), std::end(storedExtensions), extension) !=
           std::end(storedExtensions);
}

// Call this once per writer and before Write: it adds to the lists of names, problems and warnings
// without clearing them.
bool PackageWriter::Collect(const wxString& output)
{
    const fs::path root(m_folder.utf8_string());
    std::error_code error;
    const fs::file_status status = fs::status(root, error);
    if (error || !fs::exists(status))
    {
        m_problems.push_back(
            m_folder + ": can't be packed: " +
            Reason(error ? error : std::make_error_code(std::errc::no_such_file_or_directory)));
        return false;
    }
    if (!fs::is_directory(status))
    {
        m_problems.push_back(m_folder + ": can't be packed: " +
                             Reason(std::make_error_code(std::errc::not_a_directory)));
        return false;
    }
    // Link targets and the output are made canonical too, so that IsWithin can compare them with
    // this root component by component.
    m_root = fs::canonical(root, error);
    if (error)
    {
        m_problems.push_back(m_folder + ": can't be packed: " + Reason(error));
        return false;
    }

    // The package is never written among the files it packs, but as the
    // folder's own foliobox.bin, which is left out.
    const fs::path outputPath = fs::weakly_canonical(fs::absolute(output.utf8_string()), error);
    // For the folder /docs, the output /docs/out.bin is refused, while /docs/foliobox.bin and
    // /tmp/out.bin pass.
    if (!error && IsWithin(outputPath, m_root) && outputPath != m_root / "foliobox.bin")
    {
        m_problems.push_back(output + ": can't be written inside the folder that is packed, " +
                             m_folder + ", but as its foliobox.bin or outside it");
        return false;
    }
    // An empty path means that there is no output to leave out; CollectFolder tests for it.
    m_leftOut = error ? fs::path() : outputPath;

    std::set<fs::path> visited{m_root};
    CollectFolder(m_root, wxString(), visited);
    // A directory is listed in no fixed order, so sorting is what makes the archive reproducible:
    // Write adds the entries in the order of m_names.
    std::sort(m_names.begin(), m_names.end(), ByBytes);
    std::sort(m_warnings.begin(), m_warnings.end(), ByBytes);
    std::sort(m_problems.begin(), m_problems.end(), ByBytes);
    if (std::find(m_names.begin(), m_names.end(), "main.htm") == m_names.end())
    {
        wxString problem = m_folder + ": there is no main.htm, the page that the viewer opens";
        for (const wxString& name : m_names)
            if (name.CmpNoCase("main.htm") == 0)
                problem +=
                    "; there is \"" + name + "\", but entry names are matched in their letter case";
        m_problems.push_back(problem);
    }
    return m_problems.empty();
}

void PackageWriter::CollectFolder(const fs::path& folder, const wxString& prefix,
                                  std::set<fs::path>& visited)
{
    // The prefix "a/b/" is shown as "a/b"; the top folder, whose prefix is empty, is shown as the
    // user named it.
    const wxString shownFolder = prefix.empty() ? m_folder : prefix.BeforeLast('/');
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
    {
        m_problems.push_back(shownFolder + ": can't be read: " + Reason(error));
        return;
    }
    for (fs::directory_iterator end; it != end; it.increment(error))
    {
        if (error)
            break;
        bool isUtf8 = true;
        // The name comes from the place in the folder, not from where a link leads: a link
        // pics/a.png to ../img/b.png is packed as pics/a.png with the content of b.png.
        const wxString name = prefix + Platform::ShownPath(it->path().filename(), isUtf8);
        if (!isUtf8)
        {
            m_problems.push_back(name + ": the name isn't UTF-8, which the names of entries are");
            continue;
        }
        fs::path path = it->path();
        if (it->is_symlink(error))
        {
            // A link is followed where it stays inside the folder.
            const fs::path target = fs::canonical(path, error);
            if (error)
            {
                m_warnings.push_back(name + ": left out, a symbolic link to nothing (" +
                                     Reason(error) + ")");
                error.clear();
                continue;
            }
            if (!IsWithin(target, m_root))
            {
                m_warnings.push_back(name + ": left out, a symbolic link to " +
                                     wxString::FromUTF8(target.u8string()) +
                                     ", outside the folder");
                continue;
            }
            path = target;
        }
        const fs::file_status status = fs::status(path, error);
        if (error)
        {
            m_problems.push_back(name + ": can't be read: " + Reason(error));
            error.clear();
            continue;
        }
        if (fs::is_directory(status))
        {
            // visited holds only the folders on the way down to this one. A link back to one of
            // them would recurse without end, so it is left out with a warning.
            const fs::path canonical = fs::canonical(path, error);
            if (error)
            {
                m_problems.push_back(name + ": can't be read: " + Reason(error));
                error.clear();
            }
            else if (!visited.insert(canonical).second)
                m_warnings.push_back(name +
                                     ": left out, a symbolic link to a folder that holds it");
            else
            {
                CollectFolder(path, name + "/", visited);
                // Taken out again on the way up, so that two links to one folder beside each other
                // are both packed, each under its own name.
                visited.erase(canonical);
            }
            continue;
        }
        // This test must stay before the fopen below, which would wait for a writer if it were
        // given a named pipe.
        if (!fs::is_regular_file(status))
        {
            m_warnings.push_back(name + ": left out, neither a file nor a folder");
            continue;
        }
        // equivalent compares the files themselves, so a link to the output is left out as well.
        // On a first run the output may not exist yet, which can set error; it is cleared next.
        if (!m_leftOut.empty() && fs::equivalent(path, m_leftOut, error))
            continue;
        error.clear();
        const wxString unlocatable = WhyUnlocatable(name);
        if (!unlocatable.empty())
            m_problems.push_back(name +
                                 ": no link could reach this file in a package: " + unlocatable);
        else if (fs::file_size(path, error) > PackageFSHandler::maxEntrySize)
            m_problems.push_back(
                wxString::Format("%s: the viewer reads no entry larger than %zu MiB", name,
                                 PackageFSHandler::maxEntrySize / (1024 * 1024)));
        error.clear();
        // Opened only to learn now whether it can be read, so that unreadable files are reported
        // together before any archive is built.
        std::FILE* file = std::fopen(path.string().c_str(), "rb");
        if (!file)
            m_problems.push_back(name + ": can't be read: " + LastReason());
        else
            std::fclose(file);
        // A file with a problem is listed too; the problem already makes Collect return false.
        m_names.push_back(name);
        m_paths[name] = path;
    }
    // An error here means that the listing of the folder broke off, so the names gathered may be
    // incomplete.
    if (error)
        m_problems.push_back(shownFolder + ": can't be read: " + Reason(error));
}

// Needs a Collect that succeeded: problems left from it would make this return false before it
// touches the disk.
bool PackageWriter::Write(const wxString& output)
{
    wxDateTime time;
    // entryDosTime works out as 0x58210000: the upper half holds the date (year 44 from 1980,
    // month 1, day 1), the zero lower half the time.
    time.SetFromDOS(entryDosTime);
    // The ZIP writer reports some failures only to the log, at the next entry.
    ThreadLog log;
    // Declared outside the block so that it outlives the ZIP stream, which writes into it. The
    // archive is built in memory as a whole before the output is opened.
    wxMemoryOutputStream archive;
    {
        wxZipOutputStream zip(archive, 9);
        for (const wxString& name : m_names)
        {
            std::string bytes;
            wxString reason;
            // The file is read afresh and may have changed or gone since Collect, so a failure is
            // still possible here.
            if (!ReadFile(m_paths[name], bytes, reason))
            {
                m_problems.push_back(name + ": can't be read: " + reason);
                break;
            }
            // PutNextEntry takes ownership of the entry, so it isn't deleted here.
            auto* entry = new wxZipEntry(name, time);
            entry->SetMethod(IsStored(name) ? wxZIP_METHOD_STORE : wxZIP_METHOD_DEFLATE);
            // A stored entry's size goes into its header before its data.
            entry->SetSize(bytes.size());
            if (!zip.PutNextEntry(entry) || !zip.Write(bytes.data(), bytes.size()).IsOk())
            {
                m_problems.push_back(name + ": the ZIP writer failed on it");
                break;
            }
        }
        // Close runs even after a failed entry, but its own failure is reported only when nothing
        // else was.
        if (!zip.Close() && m_problems.empty())
            m_problems.push_back(output + ": the ZIP writer failed to end the archive");
    }
    if (log.HasReasons())
        m_problems.push_back(output + ": " + log.Reasons());
    if (!m_problems.empty())
        return false;

    // Through a file beside the output, renamed over it once whole.
    const fs::path target(output.utf8_string());
    std::error_code error;
    // A directory is caught before the temporary file is made, as a file can't be renamed over it.
    if (fs::is_directory(target, error))
    {
        m_problems.push_back(output + ": can't be written: " +
                             Reason(std::make_error_code(std::errc::is_a_directory)));
        return false;
    }
    // "out.bin" is written as "out.bin.partial" in the same folder, which keeps the rename within
    // one file system.
    const fs::path partial = target.string() + ".partial";
    std::FILE* file = std::fopen(partial.string().c_str(), "wb");
    if (!file)
    {
        m_problems.push_back(output + ": can't be written: " + LastReason());
        return false;
    }
    const wxStreamBuffer& bytes = *archive.GetOutputStreamBuffer();
    const std::size_t length = static_cast<std::size_t>(archive.GetLength());
    bool written = std::fwrite(bytes.GetBufferStart(), 1, length, file) == length;
    wxString reason = written ? wxString() : LastReason();
    // fclose writes out what is still buffered, so a full disk may show only now. It runs in
    // either case, but an earlier reason is kept.
    if (std::fclose(file) != 0 && written)
    {
        written = false;
        reason = LastReason();
    }
    if (written)
    {
        fs::rename(partial, target, error);
        if (error)
        {
            written = false;
            reason = Reason(error);
        }
    }
    if (!written)
    {
        // The reason was taken before this call, which reuses error.
        fs::remove(partial, error);
        m_problems.push_back(output + ": can't be written: " + reason);
    }
    return written;
}
