// The characters and folders that a location can't hold in an entry name.

#include "check/EntryName.h"

#include <wx/arrstr.h>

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
