// Reading a stream to its end within a bound.

#include "package/WholeStream.h"

#include <algorithm>

namespace
{
constexpr std::size_t chunkSize = 64 * 1024;
}

WholeRead ReadWholeStream(wxInputStream& in, std::size_t limit, std::string& bytes,
                          wxFileOffset declaredSize)
{
    bytes.clear();
    const bool sizeKnown = declaredSize >= 0;
    const std::size_t kept =
        sizeKnown ? static_cast<std::size_t>(std::min<unsigned long long>(declaredSize, limit))
                  : limit;
    if (sizeKnown)
        bytes.reserve(kept);

    char chunk[chunkSize];
    std::size_t total = 0;
    for (;;)
    {
        const std::size_t got = in.Read(chunk, sizeof chunk).LastRead();
        total += got;
        if (total > limit)
            return WholeRead::TooLarge;
        const std::size_t keep = std::min(got, kept - bytes.size());
        // Without a declared size, grow by doubling, but never past the limit.
        if (bytes.size() + keep > bytes.capacity())
            bytes.reserve(std::min(limit, std::max(bytes.size() + keep, 2 * bytes.capacity())));
        bytes.append(chunk, keep);
        if (got == 0 || !in.IsOk())
            break;
    }
    // A stream ends with EOF only when it read to its end; the ZIP reader
    // only once the entry's length and CRC matched.
    if (!in.Eof())
        return WholeRead::Damaged;
    return total == bytes.size() ? WholeRead::Whole : WholeRead::LongerThanDeclared;
}
