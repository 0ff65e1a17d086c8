// Registering the picture decoders.

#include "pictures/PictureDecoders.h"

#include "pictures/AniImageHandler.h"
#include "pictures/GifImageHandler.h"
#include "pictures/GuardedImageHandler.h"
#include "pictures/SvgImageHandler.h"
#include "pictures/XpmImageHandler.h"

#include <wx/image.h>

#include <vector>

void RegisterPictureDecoders()
{
    const wxList& registered = wxImage::GetHandlers();
    bool ours = !registered.IsEmpty();
    for (wxList::compatibility_iterator node = registered.GetFirst(); ours && node;
         node = node->GetNext())
        ours = node->GetData()->IsKindOf(wxCLASSINFO(GuardedImageHandler));
    if (ours)
        return;

    // A decoder added since by someone else (wxInitAllImageHandlers adds the
    // toolkit's own for every type it lacks, IFF among them) goes with the
    // rest, and ours are registered again: the toolkit's standard ones (BMP)
    // first, as at its start, then all the others.
    wxImage::CleanUpHandlers();
    wxImage::InitStandardHandlers();
    wxInitAllImageHandlers();
    // Fresh decoders of the same kinds, in the same order, each guarded;
    // giflib in place of the toolkit's GIF decoder, an ANI's first icon to the
    // ICO decoder in place of the toolkit's ANI decoder, the toolkit's XPM decoder
    // with a reader of the file's strings of our own, and no IFF, which no
    // document needs.
    std::vector<wxImageHandler*> decoders;
    for (wxList::compatibility_iterator node = registered.GetFirst(); node; node = node->GetNext())
    {
        auto* handler = static_cast<wxImageHandler*>(node->GetData());
        if (handler->GetType() == wxBITMAP_TYPE_IFF)
            continue;
        if (handler->GetType() == wxBITMAP_TYPE_GIF)
            decoders.push_back(new GifImageHandler);
        else if (handler->GetType() == wxBITMAP_TYPE_ANI)
            decoders.push_back(new AniImageHandler);
        else if (handler->GetType() == wxBITMAP_TYPE_XPM)
            decoders.push_back(new XpmImageHandler);
        else if (wxObject* fresh = handler->GetClassInfo()->CreateObject())
            decoders.push_back(static_cast<wxImageHandler*>(fresh));
    }
    decoders.push_back(new SvgImageHandler);
    wxImage::CleanUpHandlers();
    for (wxImageHandler* decoder : decoders)
        wxImage::AddHandler(new GuardedImageHandler(decoder));
}
