// Arbitrary bytes as a page of the document package.

#include "FuzzTarget.h"
#include "ViewerInputs.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const PageOutcome outcome =
        ParsePageAsViewer(std::string(reinterpret_cast<const char*>(data), size));
    // The view would show such a page empty: a finding like a crash.
    if (!outcome.preparedInUtf8)
    {
        std::fputs("the prepared page is not in UTF-8\n", stderr);
        std::abort();
    }
    return 0;
}
