// Each word's contrast against what is painted under it, from the view's
// own drawing of the page into a bitmap.

#include "support/PaintedContrast.h"

#include "page/TextContrast.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/wxcrt.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <unordered_map>

namespace
{
// The page is drawn this many pixels of its height at a time, so that a long
// page needs no bitmap of its whole size.
constexpr int stripHeight = 2048;
// How far a word may reach below its strip and still be drawn whole with it;
// a taller word is measured on the part that fits.
constexpr int tallestWord = 512;

std::uint32_t Packed(const unsigned char* rgb)
{
    return (std::uint32_t(rgb[0]) << 16) | (std::uint32_t(rgb[1]) << 8) | rgb[2];
}

wxColour Unpacked(std::uint32_t rgb)
{
    return wxColour((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

// Whether the cell is a word that a reader reads: text with a letter or a
// digit. A picture's alternative text is no text it draws, and separators
// ("|", bullets) are often drawn faint on purpose.
bool IsWord(const wxHtmlCell& cell)
{
    if (!dynamic_cast<const wxHtmlWordCell*>(&cell) || cell.GetWidth() <= 0 ||
        cell.GetHeight() <= 0)
        return false;
    const wxString text = cell.ConvertToText(nullptr);
    return std::any_of(text.begin(), text.end(), [](wxUniChar c) { return wxIsalnum(c); });
}

// The words of the page in page order, each with its box on the page.
std::vector<PaintedContrast::Word> Words(const wxHtmlCell* root)
{
    std::vector<PaintedContrast::Word> words;
    const wxHtmlCell* cell = root;
    while (cell)
    {
        if (const wxHtmlCell* child = cell->GetFirstChild())
        {
            cell = child;
            continue;
        }
        if (IsWord(*cell))
            words.push_back({cell->ConvertToText(nullptr),
                             wxRect(cell->GetAbsPos(), wxSize(cell->GetWidth(), cell->GetHeight())),
                             wxColour(), wxColour(), 0});
        while (cell && !cell->GetNext() && cell != root)
            cell = cell->GetParent();
        cell = cell && cell != root ? cell->GetNext() : nullptr;
    }
    return words;
}

// Fills in the word's colours from the pixels of its box in the strip drawn
// from page height top.
void Measure(PaintedContrast::Word& word, const wxImage& strip, int top)
{
    const wxRect box = wxRect(word.box.x, word.box.y - top, word.box.width, word.box.height)
                           .Intersect(wxRect(0, 0, strip.GetWidth(), strip.GetHeight()));
    std::unordered_map<std::uint32_t, int> counts;
    const unsigned char* pixels = strip.GetData();
    for (int y = box.y; y < box.GetBottom() + 1; ++y)
        for (int x = box.x; x < box.GetRight() + 1; ++x)
            ++counts[Packed(pixels + 3 * (std::size_t(y) * strip.GetWidth() + x))];
    if (counts.empty())
        return;
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    word.background = Unpacked(most->first);
    word.ink = word.background;
    word.ratio = 1;
    for (const auto& [rgb, count] : counts)
    {
        const double ratio = PaintedContrast::Ratio(word.background, Unpacked(rgb));
        if (ratio > word.ratio)
        {
            word.ratio = ratio;
            word.ink = Unpacked(rgb);
        }
    }
}
}

double PaintedContrast::Ratio(const wxColour& one, const wxColour& other)
{
    auto packed = [](const wxColour& colour) {
        return static_cast<std::uint32_t>(colour.Red()) << 16 | colour.Green() << 8 | colour.Blue();
    };
    return TextContrast::Ratio(packed(one), packed(other));
}

std::vector<PaintedContrast::Word> PaintedContrast::Measure(wxHtmlWindow* view)
{
    wxHtmlContainerCell* root = view->GetInternalRepresentation();
    if (!root)
        return {};
    std::vector<Word> words = Words(root);
    // Measured from the top of the page down, strip by strip: a floated
    // sidebar's words come late in page order but high on the page.
    std::vector<std::size_t> order(words.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return words[a].box.y < words[b].box.y; });
    const int width = std::min(std::max(root->GetWidth(), view->GetClientSize().x), widestPage);
    std::size_t next = 0;
    while (next < order.size())
    {
        // A strip from the highest word not yet measured.
        const int top = words[order[next]].box.y;
        wxBitmap bitmap(width, stripHeight + tallestWord, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetDeviceOrigin(0, -top);
            // As the view erases its background before it draws the page;
            // a page's tiled background picture, which the toolkit keeps to
            // itself, is left out.
            dc.SetBackground(view->GetBackgroundColour());
            dc.Clear();
            dc.SetMapMode(wxMM_TEXT);
            dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
            wxHtmlRenderingInfo info;
            wxDefaultHtmlRenderingStyle style(view);
            info.SetStyle(&style);
            root->Draw(dc, 0, 0, top, top + stripHeight + tallestWord, info);
        }
        const wxImage strip = bitmap.ConvertToImage();
        for (; next < order.size() && words[order[next]].box.y < top + stripHeight; ++next)
            ::Measure(words[order[next]], strip, top);
    }
    // Words beyond widestPage have no pixels drawn.
    words.erase(std::remove_if(words.begin(), words.end(),
                               [](const Word& word) { return !word.background.IsOk(); }),
                words.end());
    return words;
}

std::vector<PaintedContrast::Word> PaintedContrast::Below(const std::vector<Word>& words,
                                                          double threshold)
{
    std::vector<Word> below;
    std::copy_if(words.begin(), words.end(), std::back_inserter(below),
                 [&](const Word& word) { return word.ratio < threshold; });
    return below;
}
