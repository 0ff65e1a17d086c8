// One budget of pixels for the pictures of a page, and its decoded pictures.

#include "pictures/PagePictures.h"

#include <wx/log.h>

#include <atomic>

namespace
{
// Shared by every PagePictures and only ever added to; StartPage doesn't lower it.
std::atomic<std::uint64_t> takenByAllPages{0};

std::uint64_t PixelsOf(const wxImage& image)
{
    return std::uint64_t(image.GetWidth()) * std::uint64_t(image.GetHeight());
}
}

void PagePictures::StartPage(const wxString& location)
{
    // A page laid out anew (zoomed) has been warned of already.
    m_warned = m_warned && location == m_page;
    // Set after the comparison above, which needs the previous page's location.
    m_page = location;
    m_shown = 0;
    m_kept.clear();
    m_keptPixels = 0;
}

std::uint64_t PagePictures::TakenByAllPages()
{
    return takenByAllPages;
}

bool PagePictures::Take(std::uint64_t pixels)
{
    // Subtracting can't wrap, as m_shown never passes maxPixels, whereas adding a huge pixels
    // could. A refusal takes nothing, so a smaller picture may still fit later.
    if (pixels <= maxPixels - m_shown)
    {
        m_shown += pixels;
        takenByAllPages += pixels;
        return true;
    }
    if (!m_warned)
        wxLogWarning("Some pictures of %s are not shown: together they are larger than the %u "
                     "megapixels that the viewer shows of one page.",
                     m_page.empty() ? wxString("the page") : m_page, maxMegapixels);
    m_warned = true;
    return false;
}

wxImage PagePictures::Decoded(const wxString& location) const
{
    for (const auto& [keptLocation, image] : m_kept)
        if (keptLocation == location)
            return image;
    return wxImage();
}

void PagePictures::Keep(const wxString& location, const wxImage& image)
{
    const std::uint64_t pixels = PixelsOf(image);
    // Kept, it would push out every other picture and then itself.
    if (pixels > maxKeptPixels)
        return;
    m_kept.emplace_back(location, image);
    m_keptPixels += pixels;
    // Drops from the front, the earliest. Three pictures of 12 million pixels make 36 million, so
    // the first goes and 24 remain. The newest stays, since it fits alone.
    while (m_keptPixels > maxKeptPixels || m_kept.size() > maxKeptPictures)
    {
        m_keptPixels -= PixelsOf(m_kept.front().second);
        m_kept.pop_front();
    }
}
