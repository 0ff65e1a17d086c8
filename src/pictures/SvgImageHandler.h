// The image decoder for SVG pictures: the toolkit's own rasteriser
// (wxBitmapBundle::FromSVG) turned into a wxImageHandler, so that pictures in
// pages and picture pages can be SVG like any other format.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <optional>
#include <string>
#include <string_view>

class SvgImageHandler : public wxImageHandler
{
public:
    // Our own type: the toolkit has none for SVG, and wxBITMAP_TYPE_ANY is the
    // largest of its own.
    static constexpr wxBitmapType bitmapType = static_cast<wxBitmapType>(wxBITMAP_TYPE_ANY + 1);

    SvgImageHandler();

    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose = true,
                  int index = -1) override;

    // Whether bytes are an SVG document: its root element is "svg", after at
    // most an XML declaration, a byte order mark, comments, processing
    // instructions and a document type, within the first 64 KiB.
    static bool LooksLikeSvg(std::string_view bytes);

    // The size at which the picture is drawn: the root's width and height in
    // pixels (unitless, px, or pt, pc, mm, cm and in at 96 per inch); where
    // one is missing, a percentage or relative to a font, the viewBox's;
    // without either, 300 x 150 as in a browser. Nothing for bytes that are
    // not SVG.
    static std::optional<wxSize> IntrinsicSize(std::string_view bytes);

    // Dashed lines drawn solid: the rasteriser strokes each dash on its own,
    // however many a line has.
    static void DrawDashesSolid(std::string& document);

    // The document with its gradients moved to the start of the root
    // element, before any shape that paints with them: the rasteriser
    // paints a shape with a gradient only if it has read the gradient
    // already, where a browser reads the whole document first.
    static void GradientsFirst(std::string& document);

    // Whether the document holds a "url(" that isn't closed by a ")" within
    // its attribute's value, which the rasteriser reads past.
    static bool HasOpenUrl(std::string_view document);

protected:
    bool DoCanRead(wxInputStream& stream) override;

private:
    static void DrawLabels(wxImage& image, const struct PictureLabels& labels);

    wxDECLARE_DYNAMIC_CLASS(SvgImageHandler);
};
