// What the picture decoders learn of a stream that holds a whole picture in
// memory, such as an entry of the document package: its bytes, where it
// comes from, whether it was admitted for the view already
// (PictureAdmission), the text to draw over it, and the page it is shown on
// (PagePictures), whose other mentions of it share one decoding. A stream
// that isn't one is measured by the decoders themselves as they read it.
#pragma once

#include "pictures/PictureLabels.h"

#include <wx/string.h>

#include <string_view>

class PagePictures;

class PictureSource
{
public:
    virtual std::string_view PictureBytes() const = 0;
    virtual const wxString& PictureLocation() const = 0;
    virtual bool Admitted() const = 0;
    // Nothing for a picture without text of its own.
    virtual const PictureLabels* Labels() const = 0;
    // Nothing for a picture that no page of a view shows.
    virtual PagePictures* Page() const = 0;

protected:
    ~PictureSource() = default;
};
