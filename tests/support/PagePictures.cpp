// A parser that keeps only the picture references of a page.

#include "support/PagePictures.h"

#include <wx/html/htmlpars.h>

namespace
{
// Runs the toolkit's parser for its tags alone: text is dropped and no product is built, while the
// tag handler writes picture sources straight into the list that PicturesOf returns.
class PictureParser : public wxHtmlParser
{
public:
    wxObject* GetProduct() override { return nullptr; }

protected:
    void AddText(const wxString& WXUNUSED(text)) override {}
};

class PictureTagHandler : public wxHtmlTagHandler
{
public:
    explicit PictureTagHandler(std::vector<wxString>& pictures) : m_pictures(pictures) {}

    wxString GetSupportedTags() override { return "IMG,BODY"; }

    bool HandleTag(const wxHtmlTag& tag) override
    {
        wxString source;
        if (tag.GetParamAsString(tag.GetName() == "IMG" ? "SRC" : "BACKGROUND", &source))
            m_pictures.push_back(source);
        // False says the tag's contents weren't parsed here, so the parser goes into them; true
        // would skip the pictures inside BODY.
        return false;
    }

private:
    std::vector<wxString>& m_pictures;
};
}

std::vector<wxString> PicturesOf(const wxString& html)
{
    std::vector<wxString> pictures;
    PictureParser parser;
    parser.AddTagHandler(new PictureTagHandler(pictures));
    parser.Parse(html);
    return pictures;
}
