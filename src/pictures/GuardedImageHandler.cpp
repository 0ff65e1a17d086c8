// A picture decoder that reads its stream from the start and leaves what it
// failed on fit for the next one.

#include "pictures/GuardedImageHandler.h"

#include "pictures/PagePictures.h"
#include "pictures/PictureSizeLimit.h"
#include "pictures/PictureSource.h"
#include "pictures/PictureStream.h"

#include <wx/mstream.h>

wxIMPLEMENT_CLASS(GuardedImageHandler, wxImageHandler);

GuardedImageHandler::GuardedImageHandler(wxImageHandler* decoder) : m_decoder(decoder)
{
    SetName(decoder->GetName());
    SetExtension(decoder->GetExtension());
    SetAltExtensions(decoder->GetAltExtensions());
    SetType(decoder->GetType());
    SetMimeType(decoder->GetMimeType());
}

namespace
{
// Pictures are measured against the pixel limit from the start of their
// entry, so each is decoded from there: when the view's animation decoder
// gives up on a GIF (one without its trailer, say), it hands the stream on
// to every decoder from where it stopped.
bool Rewound(wxInputStream& stream)
{
    return stream.TellI() == 0 || stream.SeekI(0) != wxInvalidOffset;
}
}

bool GuardedImageHandler::LoadFile(wxImage* image, wxInputStream& stream, bool verbose, int index)
{
    // A package entry that the view shows as text reaches a decoder only
    // when a page shows it as a picture, and is measured here; so is a
    // picture from any other stream, from a copy of its bytes.
    bool loaded = false;
    if (const auto* source = dynamic_cast<const PictureSource*>(&stream))
    {
        // A page that names a picture again gets the decoding it had.
        PagePictures* page = index == -1 ? source->Page() : nullptr;
        if (page)
        {
            const wxImage decoded = page->Decoded(source->PictureLocation());
            if (decoded.IsOk())
            {
                *image = decoded;
                return true;
            }
        }
        const bool allowed =
            source->Admitted() ||
            PictureSizeLimit::Allows(source->PictureBytes(), source->PictureLocation());
        loaded = allowed && Rewound(stream) && m_decoder->LoadFile(image, stream, verbose, index);
        if (loaded && page)
            page->Keep(source->PictureLocation(), *image);
    }
    else if (Rewound(stream))
    {
        const std::string bytes = PictureStream::ReadAll(stream);
        wxMemoryInputStream copy(bytes.data(), bytes.size());
        loaded = PictureSizeLimit::Allows(bytes, "the picture") &&
                 m_decoder->LoadFile(image, copy, verbose, index);
    }
    if (loaded)
        return true;
    // An image that holds no picture but has its data, so that the toolkit
    // can read its load flags before it tries the next decoder.
    image->SetLoadFlags(image->GetLoadFlags());
    return false;
}

bool GuardedImageHandler::SaveFile(wxImage* image, wxOutputStream& stream, bool verbose)
{
    return m_decoder->SaveFile(image, stream, verbose);
}

bool GuardedImageHandler::DoCanRead(wxInputStream& stream)
{
    if (!Rewound(stream))
        return false;
    // The toolkit's PNM test skips comment lines one recursive call each.
    if (GetType() == wxBITMAP_TYPE_PNM)
    {
        if (const auto* source = dynamic_cast<const PictureSource*>(&stream))
            return PictureHeaders::PnmDecoderTakes(source->PictureBytes());
        return PictureHeaders::PnmDecoderTakes(PictureStream::ReadAll(stream));
    }
    return m_decoder->CanRead(stream);
}

int GuardedImageHandler::DoGetImageCount(wxInputStream& stream)
{
    return m_decoder->GetImageCount(stream);
}
