// The viewer's picture decoders, without a display.

#include "check/ViewerToolkit.h"

#include "pictures/PictureDecoders.h"

void SetUpToolkitAsViewer()
{
    // The decoders that the viewer registers at start-up.
    RegisterPictureDecoders();
}
