// What the pictures of one page cost the view together: each picture is
// bounded on its own (PictureSizeLimit), but a page may show many, or one
// many times, and the view keeps a bitmap for every picture it shows. So the
// pictures a page shows share one budget of pixels, past which they are
// refused with one warning for the page, and a picture that the page names
// more than once is decoded once.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

class PagePictures
{
public:
    // Real documents show a few megapixels a page at most (the largest
    // pages of Python's, SQLite's and GTK's documentation show 0.7, 2.2 and
    // 3.9). Two pictures at the limit of one picture fit, so that a picture
    // shown as a page of its own, which the view opens twice, always does;
    // a page of two such pictures peaks at 485 MiB in the viewer.
    static constexpr unsigned maxMegapixels = 64;
    static constexpr std::uint64_t maxPixels = std::uint64_t(maxMegapixels) * 1000 * 1000;
    // The decoded pictures kept for the page's other mentions of them: one
    // at the limit of one picture, or a page's worth of small ones (icons),
    // looked up one by one.
    static constexpr std::uint64_t maxKeptPixels = 32ULL * 1000 * 1000;
    static constexpr std::size_t maxKeptPictures = 256;

    // Starts the budget of the page at location, shown anew or for the
    // first time: forgets what was shown and kept.
    void StartPage(const wxString& location);
    const wxString& PageLocation() const { return m_page; }
    // Whether a picture of so many pixels still fits the page's budget,
    // which it then takes from; when not, logs a warning, once a page.
    bool Take(std::uint64_t pixels);
    // The pixels that every page's budget has given out in this process:
    // what the view's bitmaps of the pictures shown since cost, four bytes
    // a pixel, for the view to tell what a page's pictures hold.
    static std::uint64_t TakenByAllPages();

    // The picture at location as decoded for this page already, or no image.
    wxImage Decoded(const wxString& location) const;
    // Keeps the decoded picture for the page's other mentions of location,
    // dropping the earliest ones kept past maxKeptPixels or maxKeptPictures.
    void Keep(const wxString& location, const wxImage& image);

private:
    wxString m_page;
    std::uint64_t m_shown = 0;
    bool m_warned = false;
    std::deque<std::pair<wxString, wxImage>> m_kept;
    std::uint64_t m_keptPixels = 0;
};
