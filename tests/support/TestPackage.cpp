// Writes the tests' ZIP packages and the pictures inside them.

#include "support/TestPackage.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/palette.h>
#include <wx/zipstrm.h>

#include <algorithm>

TestPackage& TestPackage::Add(const std::string& name, const std::string& bytes, Method method)
{
    m_entries.push_back({name, bytes, method});
    return *this;
}

TestPackage& TestPackage::AddZeros(const std::string& name, std::size_t size)
{
    m_entries.push_back({name, "", Method::Deflated, size});
    return *this;
}

namespace
{
// A memory stream that can't seek back, as a pipe can't: the ZIP writer then
// puts each entry's sizes and CRC in a data descriptor after its data.
class UnseekableStream : public wxMemoryOutputStream
{
public:
    bool IsSeekable() const override { return false; }
};
}

std::string TestPackage::Bytes(Writer writer) const
{
    wxMemoryOutputStream seekable;
    UnseekableStream unseekable;
    wxMemoryOutputStream& out = writer == Writer::Seeking ? seekable : unseekable;
    {
        wxZipOutputStream zip(out);
        for (const auto& entry : m_entries)
        {
            auto* zipEntry = new wxZipEntry(wxString::FromUTF8(entry.name));
            zipEntry->SetMethod(entry.method == Method::Stored ? wxZIP_METHOD_STORE
                                                               : wxZIP_METHOD_DEFLATE);
            zip.PutNextEntry(zipEntry);
            zip.Write(entry.bytes.data(), entry.bytes.size());
            const std::string zeros(entry.zeros ? 1024 * 1024 : 0, '\0');
            for (std::size_t left = entry.zeros; left > 0;)
            {
                const std::size_t piece = std::min(left, zeros.size());
                zip.Write(zeros.data(), piece);
                left -= piece;
            }
        }
        EXPECT_TRUE(zip.Close());
    }
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

void TestPackage::Write(const wxString& path) const
{
    WriteFile(path, Bytes());
}

std::string HtmlPage(const std::string& title, const std::string& body)
{
    std::string head = title.empty() ? "" : "<head><title>" + title + "</title></head>";
    return "<html>" + head + "<body>" + body + "</body></html>";
}

std::string EncodedPicture(const std::string& format, int width, int height, unsigned char red,
                           unsigned char green, unsigned char blue)
{
    // The program registers the decoders at start-up; packages are often
    // made before it starts.
    wxInitAllImageHandlers();
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), red, green, blue);
    wxBitmapType type = wxBITMAP_TYPE_PNG;
    if (format == "jpeg")
        type = wxBITMAP_TYPE_JPEG;
    else if (format == "tiff")
        type = wxBITMAP_TYPE_TIFF;
    else if (format == "pnm")
        type = wxBITMAP_TYPE_PNM;
    else if (format == "gif")
    {
        // The GIF writer takes only images of 256 colours or fewer, in a
        // palette. (The toolkit's quantizer writes past its buffer.)
        unsigned char reds[] = {red}, greens[] = {green}, blues[] = {blue};
        image.SetPalette(wxPalette(1, reds, greens, blues));
        type = wxBITMAP_TYPE_GIF;
    }
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, type)) << "encoding a " << format << " picture";
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

void WriteFile(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    ASSERT_TRUE(file.IsOpened()) << path;
    ASSERT_EQ(file.Write(bytes.data(), bytes.size()), bytes.size()) << path;
}
