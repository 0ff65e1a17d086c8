// The bytes of a package entry, read whole, as the stream that the view reads
// the entry from.
#pragma once

#include "pictures/PictureSource.h"

#include <wx/mstream.h>
#include <wx/string.h>

#include <optional>
#include <string>
#include <string_view>

namespace EntryStreamDetail
{
// Holds the bytes; a base class, so that they exist before the memory stream
// that reads them is built.
struct Bytes
{
    std::string bytes;
};
}

class EntryStream : private EntryStreamDetail::Bytes,
                    public wxMemoryInputStream,
                    public PictureSource
{
public:
    // measured tells whether the bytes have been admitted as a picture
    // already, as the package handler does for every entry that isn't shown
    // as text.
    EntryStream(std::string bytes, const wxString& location, bool measured);

    std::string_view Content() const { return bytes; }
    const wxString& Location() const { return m_location; }
    bool Measured() const { return m_measured; }

    std::string_view PictureBytes() const override { return bytes; }
    const wxString& PictureLocation() const override { return m_location; }
    bool Admitted() const override { return m_measured; }
    const PictureLabels* Labels() const override { return m_labels ? &*m_labels : nullptr; }
    void SetLabels(PictureLabels labels) { m_labels = std::move(labels); }
    PagePictures* Page() const override { return m_page; }
    // The page of a view that shows the picture; it outlives the stream.
    void SetPage(PagePictures* page) { m_page = page; }

private:
    wxString m_location;
    bool m_measured;
    std::optional<PictureLabels> m_labels;
    PagePictures* m_page = nullptr;
};
