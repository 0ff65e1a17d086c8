// Arbitrary bytes as the document package. Besides crashes, leaks, memory
// and time, a finding is an entry of the package's own catalogue that can't
// be opened and says nothing about why.

#include "FuzzTarget.h"
#include "ViewerInputs.h"

#include <cstdio>
#include <cstdlib>
#include <string>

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
