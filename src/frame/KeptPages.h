// The laid-out pages that the view has left, kept so that going back to one
// shows it at once: its cells (wxHtmlWindow's tree, as laid out), with what
// the view took from the page while parsing it, most recent last, bounded
// in number and in the memory they hold.
#pragma once

#include "frame/PageText.h"

#include <wx/bmpbndl.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/html/htmlcell.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

class KeptPages
{
public:
    // A reader goes back and forth among a few pages; more are laid out
    // again when shown.
    static constexpr std::size_t maxPages = 8;
    // Python's contents page, the largest page of its documentation, holds
    // about 57 MiB laid out (72 MiB as estimated): three of the largest
    // pages fit, beside the reader's ordinary ones.
    static constexpr std::size_t maxBytes = std::size_t(256) * 1024 * 1024;

    struct Page
    {
        wxString location; // as the view opened it, without an anchor
        std::unique_ptr<wxHtmlContainerCell> cells;
        wxString title;
        // The markup, parsed again when the fonts change.
        wxString source;
        wxColour background;
        wxBitmapBundle backgroundImage;
        // What the budget of pictures gave the page's pictures.
        std::uint64_t picturePixels = 0;
        // The view's size when the page was left, which its layout fits.
        wxSize viewSize;
        // The page's text as the view read it off these cells, if it did.
        std::unique_ptr<PageText> text;
        std::size_t bytes = 0;
    };

    // Keeps page as the most recent, with its estimated memory, dropping the
    // earliest ones past the bounds; a page larger than maxBytes alone is
    // dropped at once.
    void Keep(Page page);
    bool Holds(const wxString& location) const;
    // Takes the page kept for location out; a page without cells when none
    // is kept.
    Page Take(const wxString& location);
    void Drop(const wxString& location);
    void Clear();

    std::size_t Count() const { return m_pages.size(); }
    std::size_t Bytes() const { return m_bytes; }

    // An estimate of the memory that a laid-out page holds: each cell by its
    // kind, with the heap blocks of its word and its link, the markup, the
    // bitmaps of so many pixels of pictures, and the text read off the cells.
    static std::size_t EstimatedBytes(const Page& page);

private:
    std::deque<Page> m_pages; // the earliest first
    std::size_t m_bytes = 0;
};
