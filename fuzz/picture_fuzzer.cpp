// Arbitrary bytes as a picture of the document package.

#include "FuzzTarget.h"
#include "ViewerInputs.h"

#include <string>

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DecodePictureAsViewer(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
