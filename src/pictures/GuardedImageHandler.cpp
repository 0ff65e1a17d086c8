// A picture decoder that leaves what it failed on fit for the next one.

#include "pictures/GuardedImageHandler.h"

#include "package/EntryStream.h"
#include "pictures/PictureSizeLimit.h"

wxIMPLEMENT_CLASS(GuardedImageHandler, wxImageHandler);

GuardedImageHandler::GuardedImageHandler(wxImageHandler* decoder) : m_decoder(decoder)
{
    SetName(decoder->GetName());
    SetExtension(decoder->GetExtension());
    SetAltExtensions(decoder->GetAltExtensions());
    SetType(decoder->GetType());
    SetMimeType(decoder->GetMimeType());
}

bool GuardedImageHandler::LoadFile(wxImage* image, wxInputStream& stream, bool verbose, int index)
{
    // A package entry that the view shows as text reaches a decoder only
    // when a page shows it as a picture, and is measured here.
    const auto* entry = dynamic_cast<const EntryStream*>(&stream);
    const bool allowed = !entry || entry->Measured() ||
                         PictureSizeLimit::Allows(entry->Content(), entry->Location());
    if (allowed && m_decoder->LoadFile(image, stream, verbose, index))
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
    // Pictures are measured against the pixel limit from the start of their
    // entry, so none is taken from anywhere else: when the view's animation
    // decoder gives up on a GIF, it hands the rest of the entry, from where
    // it stopped, to every decoder.
    return stream.TellI() == 0 && m_decoder->CanRead(stream);
}

int GuardedImageHandler::DoGetImageCount(wxInputStream& stream)
{
    return m_decoder->GetImageCount(stream);
}
