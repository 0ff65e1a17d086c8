// Measuring a picture by its headers before the view decodes it.

#include "pictures/PictureSizeLimit.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace
{
// Whether the decoder would take the bytes, by its own test of their start.
bool Takes(wxImageHandler& handler, std::string_view bytes)
{
    // The toolkit's PNM test skips comment lines recursively, and any entry,
    // a text file of many "#" lines too, passes through here.
    if (handler.GetType() == wxBITMAP_TYPE_PNM)
        return PictureHeaders::PnmDecoderTakes(bytes);
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return handler.CanRead(stream);
}
}

std::optional<PictureHeaders::DeclaredSize> PictureSizeLimit::Declared(std::string_view bytes)
{
    // The toolkit decodes with the first decoder that takes the bytes, but
    // when it fails, it goes on to the next one that does; so every decoder
    // that takes them counts, and the largest size any of them reads.
    std::optional<PictureHeaders::DeclaredSize> largest;
    for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node;
         node = node->GetNext())
    {
        auto* handler = static_cast<wxImageHandler*>(node->GetData());
        if (!Takes(*handler, bytes))
            continue;
        const auto size = PictureHeaders::Read(handler->GetType(), bytes, maxPixels);
        if (size && (!largest || size->pixels > largest->pixels || !size->fault.empty()))
            largest = size;
        if (largest && (largest->pixels > maxPixels || !largest->fault.empty()))
            break;
    }
    return largest;
}

bool PictureSizeLimit::Allows(std::string_view bytes, const wxString& location)
{
    const auto size = Declared(bytes);
    if (!size || (size->pixels <= maxPixels && size->fault.empty()))
        return true;
    if (!size->fault.empty())
        wxLogError("Can't show %s: %s.", location, size->fault);
    else if (size->frames == 1)
        wxLogError("Can't show %s: the picture is %llu x %llu pixels, more than the limit of %u "
                   "megapixels.",
                   location, static_cast<unsigned long long>(size->width),
                   static_cast<unsigned long long>(size->height), maxMegapixels);
    else
        wxLogError("Can't show %s: its %llu frames, of up to %llu x %llu pixels, hold more than "
                   "the limit of %u megapixels.",
                   location, static_cast<unsigned long long>(size->frames),
                   static_cast<unsigned long long>(size->width),
                   static_cast<unsigned long long>(size->height), maxMegapixels);
    return false;
}
