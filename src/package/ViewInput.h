// What the view gets of an entry of the package, made in one place for the
// viewer, foliobox-check and the fuzz targets, so that what they see of an
// entry is the same: a page prepared for the view, a text in UTF-8, any
// other entry measured as a picture.
#pragma once

#include "page/PagePreparation.h"
#include "page/ViewMarkup.h"

#include <wx/string.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ViewInput
{
    wxString mimeType; // by the entry's name; a text's says it is in UTF-8
    std::string bytes; // what the view reads of the entry
    // For a page: what preparing it noted (its markup is bytes).
    std::shared_ptr<const ViewMarkup> page;
    // For a page: its inline pictures, taken out of page, for the view's
    // handler to keep.
    std::vector<InlinePicture> inlinePictures;
    // A page or a text. Any other entry has been measured against the pixel
    // limit; these are measured only when a page shows them as a picture.
    bool shownAsText = false;
};

// The entry at location (a location of the package without an anchor, whose
// entry name gives the entry's type), whose bytes these are, as the view gets it; a
// page is prepared for target, its stylesheets read with readEntry. Nothing, after logging why,
// for a picture past the pixel limit. Pages and texts are never refused, and
// log only a warning of what of a page was cut, so that this may run on any
// thread that has a log target of its own.
std::optional<ViewInput> ViewInputOf(const wxString& location, std::string bytes,
                                     const EntryReader& readEntry, const ViewContext& target);

// The page that the view shows of a plain text: one block of monospaced
// lines, with "&", "<" and ">" shown as they are, in the text's own
// character set.
std::string TextPage(const std::string& text);
