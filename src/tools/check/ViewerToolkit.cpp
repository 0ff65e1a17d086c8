// The viewer's toolkit settings, without a display.

#include "check/ViewerToolkit.h"

#include <wx/image.h>
#include <wx/sysopt.h>

void SetUpToolkitAsViewer()
{
    // As the viewer: the toolkit's built-in associations of extensions and
    // types, not the system's file-type database.
    wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1);
    // Decoding pictures needs no display; only turning them into bitmaps
    // for the screen does, which a check never does.
    wxInitAllImageHandlers();
}
