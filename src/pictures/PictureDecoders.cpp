// Registering the picture decoders.

#include "pictures/PictureDecoders.h"

#include "pictures/SvgImageHandler.h"

#include <wx/image.h>

void RegisterPictureDecoders()
{
    wxInitAllImageHandlers();
    if (!wxImage::FindHandler(SvgImageHandler::bitmapType))
        wxImage::AddHandler(new SvgImageHandler);
}
