// Arbitrary bytes as the document package. Besides crashes, leaks, memory
// and time, a finding is an entry of the package's own catalogue that can't
// be opened and says nothing about why.

#include "FuzzTarget.h"

#include "ViewerInputs.h"

#include <wx/arrstr.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// Whether a location can name the entry at all: the file system takes ":"
// and "#" for its own syntax, resolves "." and ".." away, and the archive
// handler lists a name with "\\" by another spelling than it looks it up by.
// A link to such an entry fails as one to a missing entry does.
bool Addressable(const wxString& location)
{
    const wxString name = location.AfterFirst(':');
    if (name.empty() || name.find_first_of(":#\\") != wxString::npos)
        return false;
    for (const wxString& segment : wxSplit(name, '/', '\0'))
        if (segment == "." || segment == "..")
            return false;
    return true;
}
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const PackageOutcome outcome =
        OpenPackageAsViewer(std::string(reinterpret_cast<const char*>(data), size));
    for (const EntryOutcome& entry : outcome.catalogue)
        if (!entry.opened && entry.errors.empty() && Addressable(entry.location))
        {
            std::fprintf(stderr, "%s is in the catalogue but fails to open without a reason\n",
                         static_cast<const char*>(entry.location.utf8_str()));
            std::abort();
        }
    return 0;
}
