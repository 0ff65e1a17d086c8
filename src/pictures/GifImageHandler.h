// The GIF decoder: giflib's (GifPicture) in place of the toolkit's, which
// isn't registered, so that a GIF that a page shows as a still picture, from
// whatever entry, never reaches the toolkit's decoder.
#pragma once

#include <wx/image.h>
#include <wx/imaggif.h>

class GifImageHandler : public wxImageHandler
{
public:
    GifImageHandler();

    // The frame index (the first for -1) at its own size.
    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose = true,
                  int index = -1) override;
    // Writes as the toolkit's GIF writer does: only reading is giflib's.
    bool SaveFile(wxImage* image, wxOutputStream& stream, bool verbose = true) override;

protected:
    bool DoCanRead(wxInputStream& stream) override;
    int DoGetImageCount(wxInputStream& stream) override;

private:
    wxGIFHandler m_writer;

    wxDECLARE_DYNAMIC_CLASS(GifImageHandler);
};
