// Which entry names a link can reach at all.
#pragma once

#include <wx/string.h>

// Why no location can name this entry, or an empty string when one can: the
// view's file system reads '#' as the start of an anchor, ':' as the end of a
// protocol and '\' as '/', and resolves "." and ".." folders away.
wxString WhyUnlocatable(const wxString& name);
