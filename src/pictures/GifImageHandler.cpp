// Decoding GIF pictures with giflib for the view.

#include "pictures/GifImageHandler.h"

#include "pictures/GifPicture.h"
#include "pictures/PictureSizeLimit.h"
#include "pictures/PictureStream.h"

#include <wx/log.h>

#include <string>

// Reads a GIF by taking the whole stream into memory and decoding all its frames with GifPicture,
// then hands out one frame or the number of frames. Nothing decoded is kept between calls, so
// counting the frames costs as much as loading one. Saving bypasses GifPicture and goes to
// m_writer.
wxIMPLEMENT_DYNAMIC_CLASS(GifImageHandler, wxImageHandler);

GifImageHandler::GifImageHandler()
{
    SetName("GIF file");
    SetExtension("gif");
    SetType(wxBITMAP_TYPE_GIF);
    SetMimeType("image/gif");
}

bool GifImageHandler::LoadFile(wxImage* image, wxInputStream& stream, bool verbose, int index)
{
    std::string reason;
    const std::optional<GifPicture> picture =
        GifPicture::Decode(PictureStream::ReadAll(stream), PictureSizeLimit::maxPixels, reason);
    if (!picture)
    {
        if (verbose)
            wxLogError("GIF: the picture can't be shown: %s.", reason);
        return false;
    }
    *image = picture->FrameImage(index < 0 ? 0 : static_cast<std::size_t>(index));
    // An index past the last frame gets an invalid image from FrameImage, so the load fails here
    // without a log message.
    return image->IsOk();
}

bool GifImageHandler::SaveFile(wxImage* image, wxOutputStream& stream, bool verbose)
{
    return m_writer.SaveFile(image, stream, verbose);
}

bool GifImageHandler::DoCanRead(wxInputStream& stream)
{
    char start[3] = {};
    return stream.Read(start, sizeof start).LastRead() == sizeof start &&
           GifPicture::Looks(std::string_view(start, sizeof start));
}

int GifImageHandler::DoGetImageCount(wxInputStream& stream)
{
    std::string reason;
    const std::optional<GifPicture> picture =
        GifPicture::Decode(PictureStream::ReadAll(stream), PictureSizeLimit::maxPixels, reason);
    // A picture that can't be decoded counts as 0 images, and the reason is dropped.
    return picture ? static_cast<int>(picture->FrameCount()) : 0;
}
