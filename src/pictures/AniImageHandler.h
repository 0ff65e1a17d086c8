// The decoder of ANI pictures (animated cursors), which the view shows still,
// as the icon of the first step. That icon goes to the toolkit's ICO decoder
// on its own; the toolkit's ANI decoder, which looks the first step's frame
// up unchecked, never reads the picture.
#pragma once

#include <wx/image.h>

class AniImageHandler : public wxANIHandler
{
public:
    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose = true,
                  int index = -1) override;

protected:
    int DoGetImageCount(wxInputStream& stream) override;

private:
    wxDECLARE_DYNAMIC_CLASS(AniImageHandler);
};
