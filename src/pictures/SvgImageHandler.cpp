// Recognising an SVG document by its root element, finding the size it is
// drawn at, and rasterising it with the toolkit.

#include "pictures/SvgImageHandler.h"

#include "pictures/PictureSizeLimit.h"
#include "pictures/PictureSource.h"

#include <wx/bmpbndl.h>
#include <wx/graphics.h>
#include <wx/log.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>

wxIMPLEMENT_DYNAMIC_CLASS(SvgImageHandler, wxImageHandler);

namespace
{
using Bytes = std::string_view;

// How far into the bytes the root element is looked for.
constexpr std::size_t sniffWindow = 64 * 1024;
// The most that one SVG document may hold, as for an entry of the package.
constexpr std::size_t maxSvgBytes = 64 * 1024 * 1024;
constexpr double pixelsPerInch = 96;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool StartsWith(Bytes b, std::size_t at, Bytes text)
{
    return at <= b.size() && b.substr(at, text.size()) == text;
}

// Where the root element's name "svg" begins after the prolog, or npos.
std::size_t RootElement(Bytes b)
{
    b = b.substr(0, sniffWindow);
    std::size_t at = StartsWith(b, 0, "\xEF\xBB\xBF") ? 3 : 0;
    for (;;)
    {
        while (at < b.size() && IsSpace(b[at]))
            ++at;
        std::size_t end = Bytes::npos;
        if (StartsWith(b, at, "<?"))
        {
            end = b.find("?>", at + 2);
            end = end == Bytes::npos ? end : end + 2;
        }
        else if (StartsWith(b, at, "<!--"))
        {
            end = b.find("-->", at + 4);
            end = end == Bytes::npos ? end : end + 3;
        }
        else if (StartsWith(b, at, "<!DOCTYPE"))
        {
            // To its '>', past quoted text and an internal subset in [ ].
            char quote = 0;
            bool inSubset = false;
            for (std::size_t i = at + 9; i < b.size() && end == Bytes::npos; ++i)
            {
                const char c = b[i];
                if (quote)
                    quote = c == quote ? 0 : quote;
                else if (c == '"' || c == '\'')
                    quote = c;
                else if (c == '[' || c == ']')
                    inSubset = c == '[';
                else if (c == '>' && !inSubset)
                    end = i + 1;
            }
        }
        else
        {
            break;
        }
        if (end == Bytes::npos)
            return Bytes::npos;
        at = end;
    }
    if (!StartsWith(b, at, "<svg") || at + 4 >= b.size())
        return Bytes::npos;
    const char next = b[at + 4];
    return IsSpace(next) || next == '>' || next == '/' ? at + 1 : Bytes::npos;
}

// A number as SVG writes one: sign, digits, fraction, exponent. Reading
// starts at at, which is left after it. (Not strtod, which follows the
// locale's decimal point.)
bool ReadNumber(Bytes text, std::size_t& at, double& value)
{
    std::size_t i = at;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    double number = 0;
    bool digits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, digits = true)
        number = number * 10 + (text[i] - '0');
    if (i < text.size() && text[i] == '.')
    {
        double scale = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, digits = true)
        {
            number += (text[i] - '0') * scale;
            scale /= 10;
        }
    }
    if (!digits)
        return false;
    if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        std::size_t e = i + 1;
        const bool negativeExponent = text[e] == '-';
        if (text[e] == '-' || text[e] == '+')
            ++e;
        int exponent = 0;
        bool exponentDigits = false;
        for (; e < text.size() && text[e] >= '0' && text[e] <= '9'; ++e, exponentDigits = true)
            exponent = std::min(exponent * 10 + (text[e] - '0'), 1000);
        if (exponentDigits)
        {
            number *= std::pow(10.0, negativeExponent ? -exponent : exponent);
            i = e;
        }
    }
    value = negative ? -number : number;
    at = i;
    return true;
}

// A width or height in pixels, or 0 where the viewBox stands in for it.
double Length(Bytes text)
{
    std::size_t at = 0;
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    double value = 0;
    if (!ReadNumber(text, at, value) || !(value > 0))
        return 0;
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    const Bytes unit = text.substr(at, 2);
    if (unit.empty() || unit == "px")
        return value;
    if (unit == "pt")
        return value * pixelsPerInch / 72;
    if (unit == "pc")
        return value * pixelsPerInch / 6;
    if (unit == "mm")
        return value * pixelsPerInch / 25.4;
    if (unit == "cm")
        return value * pixelsPerInch / 2.54;
    if (unit == "in")
        return value * pixelsPerInch;
    // Percentages, and em and ex, which need a font size the picture lacks.
    return 0;
}

int Pixels(double length)
{
    return static_cast<int>(std::clamp(std::round(length), 1.0, double(INT_MAX)));
}
}

SvgImageHandler::SvgImageHandler()
{
    m_name = "SVG file";
    m_extension = "svg";
    m_type = bitmapType;
    m_mime = "image/svg+xml";
}

bool SvgImageHandler::LooksLikeSvg(std::string_view bytes)
{
    return RootElement(bytes) != Bytes::npos;
}

std::optional<wxSize> SvgImageHandler::IntrinsicSize(std::string_view bytes)
{
    const std::size_t root = RootElement(bytes);
    if (root == Bytes::npos)
        return {};
    const Bytes tag = bytes.substr(0, sniffWindow);

    double width = 0;
    double height = 0;
    double viewBox[4] = {0, 0, 0, 0};
    std::size_t at = root + 3;
    while (at < tag.size() && tag[at] != '>' && tag[at] != '/')
    {
        while (at < tag.size() && IsSpace(tag[at]))
            ++at;
        const std::size_t nameStart = at;
        while (at < tag.size() && !IsSpace(tag[at]) && tag[at] != '=' && tag[at] != '>' &&
               tag[at] != '/')
            ++at;
        const Bytes name = tag.substr(nameStart, at - nameStart);
        while (at < tag.size() && IsSpace(tag[at]))
            ++at;
        if (at >= tag.size() || tag[at] != '=')
            continue;
        ++at;
        while (at < tag.size() && IsSpace(tag[at]))
            ++at;
        if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\''))
            break;
        const std::size_t end = tag.find(tag[at], at + 1);
        if (end == Bytes::npos)
            break;
        const Bytes value = tag.substr(at + 1, end - at - 1);
        at = end + 1;

        if (name == "width")
            width = Length(value);
        else if (name == "height")
            height = Length(value);
        else if (name == "viewBox")
        {
            std::size_t i = 0;
            for (double& number : viewBox)
            {
                while (i < value.size() && (IsSpace(value[i]) || value[i] == ','))
                    ++i;
                if (!ReadNumber(value, i, number))
                    break;
            }
        }
    }
    if (!(width > 0))
        width = viewBox[2] > 0 ? viewBox[2] : 300;
    if (!(height > 0))
        height = viewBox[3] > 0 ? viewBox[3] : 150;
    return wxSize(Pixels(width), Pixels(height));
}

bool SvgImageHandler::HasOpenUrl(std::string_view document)
{
    // The toolkit's rasteriser (nanosvg, as wxWidgets 3.2.2 bundles it) copies
    // up to 63 characters after "url(" until a ")", without looking for the
    // end of the attribute's value: past its buffer when the value ends first.
    for (std::size_t at = document.find("url("); at != std::string_view::npos;
         at = document.find("url(", at + 4))
    {
        bool closed = false;
        for (std::size_t i = at + 4; i < document.size() && i < at + 4 + 64; ++i)
        {
            const char c = document[i];
            if (c == ')')
            {
                closed = true;
                break;
            }
            if (c == '"' || c == '\'' || c == '\0' || c == '<' || c == '>')
                break;
        }
        if (!closed)
            return true;
    }
    return false;
}

void SvgImageHandler::DrawDashesSolid(std::string& document)
{
    // The rasteriser (nanosvg, as wxWidgets 3.2.2 bundles it) strokes every
    // dash of a dashed line as a line of its own, without a bound on their
    // number: a long line of short dashes took minutes and gigabytes. The
    // name it looks for is changed to one it ignores, in attributes and
    // style declarations alike, so that dashed lines are drawn solid.
    const std::string_view name = "stroke-dasharray";
    for (std::size_t at = document.find(name); at != std::string::npos;
         at = document.find(name, at + name.size()))
        document[at + name.size() - 1] = '_';
}

namespace
{
// The name of the gradient element whose start tag begins at at, or an
// empty name.
std::string_view GradientAt(const std::string& document, std::size_t at)
{
    for (std::string_view name : {"linearGradient", "radialGradient"})
    {
        const std::size_t after = at + 1 + name.size();
        if (document.compare(at + 1, name.size(), name) == 0 && after < document.size() &&
            (IsSpace(document[after]) || document[after] == '>' || document[after] == '/'))
            return name;
    }
    return {};
}

// The end of the element that starts at at ("<linearGradient ..."), past its
// end tag or its "/>", or npos.
std::size_t ElementEnd(const std::string& document, std::size_t at, std::string_view name)
{
    const std::size_t startEnd = document.find('>', at);
    if (startEnd == std::string::npos || document[startEnd - 1] == '/')
        return startEnd == std::string::npos ? startEnd : startEnd + 1;
    const std::string endTag = "</" + std::string(name);
    const std::size_t end = document.find(endTag, startEnd);
    const std::size_t close = end == std::string::npos ? end : document.find('>', end);
    return close == std::string::npos ? close : close + 1;
}
}

void SvgImageHandler::GradientsFirst(std::string& document)
{
    // The rasteriser (nanosvg, as wxWidgets 3.2.2 bundles it) looks a
    // shape's gradient up when it reads the shape: exporters that write
    // their definitions last draw nothing.
    const std::size_t root = RootElement(document);
    const std::size_t rootEnd = root == Bytes::npos ? root : document.find('>', root);
    if (rootEnd == std::string::npos || document[rootEnd - 1] == '/')
        return;
    std::string gradients, rest;
    std::size_t copied = rootEnd + 1;
    for (std::size_t at = document.find('<', copied); at != std::string::npos;
         at = document.find('<', at + 1))
    {
        const std::string_view name = GradientAt(document, at);
        if (name.empty())
            continue;
        const std::size_t end = ElementEnd(document, at, name);
        if (end == std::string::npos)
            break;
        rest.append(document, copied, at - copied);
        gradients.append(document, at, end - at);
        copied = end;
        at = end - 1;
    }
    if (gradients.empty())
        return;
    rest.append(document, copied, std::string::npos);
    document = document.substr(0, rootEnd + 1) + gradients + rest;
}

bool SvgImageHandler::DoCanRead(wxInputStream& stream)
{
    std::string start(sniffWindow, '\0');
    start.resize(stream.Read(&start[0], start.size()).LastRead());
    return LooksLikeSvg(start);
}

bool SvgImageHandler::LoadFile(wxImage* image, wxInputStream& stream, bool verbose,
                               int WXUNUSED(index))
{
    std::string document;
    char chunk[64 * 1024];
    while (stream.Read(chunk, sizeof chunk).LastRead() > 0)
    {
        document.append(chunk, stream.LastRead());
        if (document.size() > maxSvgBytes)
            return false;
    }
    const std::optional<wxSize> size = IntrinsicSize(document);
    if (!size)
        return false;
    // Pictures from the package have been measured already; this keeps the
    // bound for SVG documents from anywhere else.
    if (std::uint64_t(size->x) * std::uint64_t(size->y) > PictureSizeLimit::maxPixels)
    {
        if (verbose)
            wxLogError("SVG: the picture is %d x %d pixels, more than the limit of %u megapixels.",
                       size->x, size->y, PictureSizeLimit::maxMegapixels);
        return false;
    }

    if (HasOpenUrl(document))
    {
        if (verbose)
            wxLogError("SVG: the picture is damaged: a url( in it isn't closed.");
        return false;
    }
    DrawDashesSolid(document);
    GradientsFirst(document);
    // A document that the rasteriser can make nothing of gives no bundle, and
    // the picture is undecodable as in any other format.
    const wxBitmapBundle bundle = wxBitmapBundle::FromSVG(
        reinterpret_cast<const wxByte*>(document.data()), document.size(), *size);
    if (!bundle.IsOk())
        return false;
    const wxBitmap bitmap = bundle.GetBitmap(*size);
    if (!bitmap.IsOk())
        return false;
    *image = bitmap.ConvertToImage();
    if (!image->IsOk())
        return false;
    if (const auto* source = dynamic_cast<const PictureSource*>(&stream))
        if (const PictureLabels* labels = source->Labels())
            DrawLabels(*image, *labels);
    return true;
}

void SvgImageHandler::DrawLabels(wxImage& image, const PictureLabels& labels)
{
    // The rasteriser draws no text: the text of an inline picture is drawn
    // over it here, scaled as its shapes were.
#if wxUSE_GRAPHICS_CONTEXT
    if (!image.HasAlpha())
        image.InitAlpha();
    const std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(image));
    if (!context)
        return;
    const double scale = image.GetWidth() / labels.width;
    for (const PictureLabel& label : labels.labels)
    {
        const wxFont font(wxFontInfo(std::max(1.0, label.size * scale * 0.75))
                              .Family(wxFONTFAMILY_SWISS)
                              .Bold(label.bold));
        context->SetFont(font, wxColour((label.colour >> 16) & 0xFF, (label.colour >> 8) & 0xFF,
                                        label.colour & 0xFF));
        const wxString text = wxString::FromUTF8(label.text);
        double width = 0, height = 0, descent = 0, leading = 0;
        context->GetTextExtent(text, &width, &height, &descent, &leading);
        double x = label.x * scale;
        if (label.anchor == PictureLabel::Anchor::Middle)
            x -= width / 2;
        else if (label.anchor == PictureLabel::Anchor::End)
            x -= width;
        const double y = label.y * scale - (label.centred ? height / 2 : height - descent);
        context->DrawText(text, x, y);
    }
#else
    wxUnusedVar(image);
    wxUnusedVar(labels);
#endif
}
