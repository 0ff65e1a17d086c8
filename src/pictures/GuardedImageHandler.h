// One picture decoder, registered in its own place, that reads a picture from
// the start of its stream, and leaves an image that it failed to decode fit
// for the next decoder. When the view decodes a picture, the toolkit
// tries each decoder that takes the bytes in turn on the same image, and
// reads that image's load flags before each try; most decoders empty the
// image before they start, so a failure followed by another decoder that
// takes the same bytes (a PCX header is often a TGA header too) read through
// a null pointer.
#pragma once

#include <wx/image.h>

#include <memory>

class GuardedImageHandler : public wxImageHandler
{
public:
    // Takes the decoder's name, extensions, type and MIME type.
    explicit GuardedImageHandler(wxImageHandler* decoder);

    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose = true,
                  int index = -1) override;
    bool SaveFile(wxImage* image, wxOutputStream& stream, bool verbose = true) override;

protected:
    bool DoCanRead(wxInputStream& stream) override;
    int DoGetImageCount(wxInputStream& stream) override;

private:
    std::unique_ptr<wxImageHandler> m_decoder;

    wxDECLARE_CLASS(GuardedImageHandler);
};
