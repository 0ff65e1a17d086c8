// What the view gets of an entry: pages prepared, texts in UTF-8, pictures
// measured.

#include "package/ViewInput.h"

#include "package/EntryType.h"
#include "page/EntryNames.h"
#include "page/MarkupText.h"
#include "page/PageCharset.h"
#include "pictures/PictureAdmission.h"

#include <wx/log.h>

#include <utility>

std::optional<ViewInput> ViewInputOf(const wxString& location, std::string bytes,
                                     const EntryReader& readEntry, const ViewContext& target)
{
    ViewInput input;
    // Every page and text reaches the view in UTF-8. A page says so in a
    // META element of its own at its very start, where the view's search
    // finds it first, so that the view decodes the page in one pass; a
    // character set in the MIME type would have it decode block by block.
    const wxString entryName = EntryNameOfLocation(location);
    input.mimeType = EntryType::Of(entryName);
    if (input.mimeType == EntryType::page)
    {
        ViewMarkup page = PreparePage(bytes, entryName.utf8_string(), readEntry, target);
        if (!page.limitsReached.empty())
        {
            wxString limits;
            for (const std::string& limit : page.limitsReached)
                limits += (limits.empty() ? "" : "; ") + wxString::FromUTF8(limit);
            wxLogWarning("%s is shown in part: %s.", location, limits);
        }
        input.bytes = std::move(page.markup);
        input.inlinePictures = std::move(page.inlinePictureDocuments);
        page.inlinePictureDocuments.clear();
        input.page = std::make_shared<const ViewMarkup>(std::move(page));
        input.shownAsText = true;
        return input;
    }
    if (input.mimeType == EntryType::text)
    {
        input.bytes = PageCharset::ForSystem().TextToUtf8(bytes);
        input.mimeType += "; charset=UTF-8";
        input.shownAsText = true;
        return input;
    }
    // Any entry may be a picture of a page, whatever its name. An entry shown
    // as a picture is admitted here, measured against the pixel limit and
    // for GIF written again by giflib; one shown as text, whose bytes may
    // begin like a picture's, is measured when a page shows it as a picture
    // (GuardedImageHandler), and decoded by giflib if it is a GIF.
    if (!PictureAdmission::Admit(bytes, location))
        return std::nullopt;
    input.bytes = std::move(bytes);
    return input;
}

std::string TextPage(const std::string& text)
{
    std::string page = "<HTML><BODY><PRE>\n";
    page.reserve(text.size() + text.size() / 8 + 64);
    AppendEscaped(page, text, false);
    page += "\n</PRE></BODY></HTML>";
    return page;
}
