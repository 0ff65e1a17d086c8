// Entry names and the locations that name them.

#include "page/EntryNames.h"

#include <wx/arrstr.h>
#include <wx/filename.h>

#include <algorithm>
#include <cstring>
#include <vector>

const char* const entryPrefix = "#zip:";

wxString EntryNameOfLocation(const wxString& location)
{
    // The package's own location is a URL, where a '#' is escaped: the first
    // prefix ends it, and an entry's name may hold another.
    const std::size_t prefix = location.find(entryPrefix);
    return prefix == wxString::npos ? location.AfterLast(':')
                                    : location.Mid(prefix + std::strlen(entryPrefix));
}

wxString ArchiveEntryName(const wxString& rightLocation)
{
    // As the archive handler makes it: wxFileName's own resolution of the
    // folders, which keeps doubled slashes, and only when there is a "./".
    wxString name = rightLocation;
    if (name.Contains("./"))
    {
        wxFileName path(name.StartsWith("/") ? name : "/" + name, wxPATH_UNIX);
        path.Normalize(wxPATH_NORM_DOTS, "/", wxPATH_UNIX);
        name = path.GetFullPath(wxPATH_UNIX);
    }
    if (name.StartsWith("/"))
        name.erase(0, 1);
    return name;
}

std::string JoinEntryPath(const std::string& base, const std::string& path, unsigned& above)
{
    std::vector<std::string> segments;
    above = 0;
    auto add = [&segments, &above](const std::string& text) {
        std::size_t start = 0;
        while (start <= text.size())
        {
            const std::size_t end = std::min(text.find('/', start), text.size());
            const std::string segment = text.substr(start, end - start);
            if (segment == "..")
            {
                if (!segments.empty())
                    segments.pop_back();
                else
                    ++above;
            }
            else if (!segment.empty() && segment != ".")
                segments.push_back(segment);
            start = end + 1;
        }
    };
    if (path.empty() || path[0] != '/')
    {
        const std::size_t folderEnd = base.rfind('/');
        add(base.substr(0, folderEnd == std::string::npos ? 0 : folderEnd));
    }
    add(path);
    std::string entry;
    for (const std::string& segment : segments)
        entry += (entry.empty() ? "" : "/") + segment;
    return entry;
}

wxString WhyUnlocatable(const wxString& name)
{
    if (name.empty())
        return "the name is empty";
    if (name.Contains("#"))
        return "it contains '#'";
    if (name.Contains(":"))
        return "it contains ':'";
    if (name.Contains("\\"))
        return "it contains '\\'";
    if (name.StartsWith("/"))
        return "it begins with '/'";
    for (const wxString& segment : wxSplit(name, '/', '\0'))
        if (segment == "." || segment == "..")
            return "it has a folder named \"" + segment + "\"";
    return wxString();
}
