// Admitting a picture's bytes for the view.

#include "pictures/PictureAdmission.h"

#include "pictures/GifPicture.h"
#include "pictures/PictureSizeLimit.h"

#include <wx/log.h>

// Runs the cheap header check first, then decodes and rewrites GIFs alone; bytes is replaced only
// on success, so a refusal leaves it untouched.
bool PictureAdmission::Admit(std::string& bytes, const wxString& location)
{
    // Allows logs its own refusal, so none is logged here.
    if (!PictureSizeLimit::Allows(bytes, location))
        return false;
    if (!GifPicture::Looks(bytes))
        return true;
    std::string reason;
    const std::optional<GifPicture> picture =
        GifPicture::Decode(bytes, PictureSizeLimit::maxPixels, reason);
    std::string written = picture ? picture->Encode() : std::string();
    // Empty means either step failed; picture tells which, since reason explains only a failed
    // decode.
    if (written.empty())
    {
        wxLogError("Can't show %s: %s.", location,
                   picture ? std::string("giflib can't write it again") : reason);
        return false;
    }
    bytes = std::move(written);
    return true;
}
