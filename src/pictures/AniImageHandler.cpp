// Showing an ANI picture as its first step's icon.

#include "pictures/AniImageHandler.h"

#include "pictures/PictureStream.h"
#include "pictures/guards/Guards.h"

#include <wx/mstream.h>

wxIMPLEMENT_DYNAMIC_CLASS(AniImageHandler, wxANIHandler);

bool AniImageHandler::LoadFile(wxImage* image, wxInputStream& stream, bool verbose, int index)
{
    if (index > 0)
        return false;
    const std::string bytes = PictureStream::ReadAll(stream);
    const std::optional<std::uint64_t> at = PictureGuards::AniFirstStepIcon(bytes);
    if (!at)
        return false;
    // The icon's directory gives its images' places from where it starts,
    // and the ICO decoder reads from there on as the toolkit's ANI decoder
    // would have handed it the file.
    wxMemoryInputStream icon(bytes.data() + *at, bytes.size() - *at);
    wxICOHandler decoder;
    if (!decoder.LoadFile(image, icon, verbose, -1))
        return false;
    image->SetType(wxBITMAP_TYPE_ANI);
    return true;
}

int AniImageHandler::DoGetImageCount(wxInputStream& stream)
{
    return PictureGuards::AniFirstStepIcon(PictureStream::ReadAll(stream)) ? 1 : wxNOT_FOUND;
}
