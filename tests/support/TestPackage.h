// Document packages made by the tests: real ZIP archives written with the
// toolkit's ZIP writer, entry by entry.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>
#include <vector>

class TestPackage
{
public:
    enum class Method
    {
        Deflated,
        Stored
    };

    // Adds an entry with the given bytes (a std::string holds them as they are).
    TestPackage& Add(const std::string& name, const std::string& bytes,
                     Method method = Method::Deflated);

    // Adds a deflated entry of size zero bytes. They shrink about a
    // thousandfold, and are written piece by piece, so that neither the test
    // nor the archive holds the inflated entry.
    TestPackage& AddZeros(const std::string& name, std::size_t size);

    // Writes the archive; fails the current test if it can't.
    void Write(const wxString& path) const;

    enum class Writer
    {
        Seeking,   // sizes and CRCs in the headers before the data
        Streaming, // after the data, in a data descriptor
    };

    // The archive's bytes, for tests that damage them.
    std::string Bytes(Writer writer = Writer::Seeking) const;

private:
    struct Entry
    {
        std::string name;
        std::string bytes;
        Method method;
        std::size_t zeros = 0; // zero bytes that follow bytes
    };
    std::vector<Entry> m_entries;
};

// A minimal HTML page with the given title (none when empty) and body.
std::string HtmlPage(const std::string& title, const std::string& body);

// A small picture of one colour, encoded as PNG, JPEG, GIF, TIFF or PNM
// ("png", "jpeg", "gif", "tiff", "pnm").
std::string EncodedPicture(const std::string& format, int width, int height, unsigned char red,
                           unsigned char green, unsigned char blue);

// Writes bytes to a file; fails the current test if it can't.
void WriteFile(const wxString& path, const std::string& bytes);
