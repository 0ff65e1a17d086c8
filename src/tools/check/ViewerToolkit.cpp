// The viewer's picture decoders, without a display.

#include "check/ViewerToolkit.h"

#include "pictures/SvgImageHandler.h"

#include <wx/image.h>

void SetUpToolkitAsViewer()
{
    // The decoders that the viewer registers at start-up, in its order, which
    // is the order in which they are tried. Decoding a picture needs no
    // display; only making a bitmap of it for the screen does.
    wxInitAllImageHandlers();
    wxImage::AddHandler(new SvgImageHandler);
}
