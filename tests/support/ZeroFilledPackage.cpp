// Writes a package with a large entry of zeros through the toolkit's ZIP writer.

#include "support/ZeroFilledPackage.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <algorithm>

std::string ZeroFilledPackage(const std::vector<std::pair<std::string, std::string>>& entries,
                              const std::string& zerosName, std::size_t zerosSize)
{
    wxMemoryOutputStream out;
    {
        wxZipOutputStream zip(out);
        for (const auto& [name, bytes] : entries)
        {
            zip.PutNextEntry(wxString::FromUTF8(name));
            zip.Write(bytes.data(), bytes.size());
        }
        zip.PutNextEntry(wxString::FromUTF8(zerosName));
        // One block serves for all pieces: a zerosSize of 2,500,000 is written as 1,048,576,
        // 1,048,576 and 402,848 bytes. A size of 0 skips the loop and leaves an empty entry.
        const std::string zeros(1024 * 1024, '\0');
        for (std::size_t left = zerosSize; left > 0;)
        {
            const std::size_t piece = std::min(left, zeros.size());
            zip.Write(zeros.data(), piece);
            left -= piece;
        }
        // Close writes the central directory, so the bytes may be copied only after it. The block
        // also ends the ZIP stream while the memory stream under it still exists.
        EXPECT_TRUE(zip.Close());
    }
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}
