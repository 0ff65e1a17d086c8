// The file-system handler for the SVG pictures written inside pages: the page
// writer hands each one here and gives the view a location of its own for it,
// "foliobox-svg:N", which the view opens like any picture.
#pragma once

#include <wx/filesys.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The text of an inline SVG picture, which the picture decoder doesn't draw,
// to be drawn over the picture: in the picture's own units, of its viewBox.
struct PictureLabel
{
    enum class Anchor
    {
        Start,
        Middle,
        End,
    };
    double x = 0;
    double y = 0;
    std::string text; // UTF-8
    Anchor anchor = Anchor::Start;
    bool centred = false; // on its y, as dominant-baseline: central puts it
    bool bold = false;
    double size = 14;         // the font's size
    std::uint32_t colour = 0; // 0xRRGGBB
};

struct PictureLabels
{
    double width = 0; // of the viewBox
    double height = 0;
    std::vector<PictureLabel> labels;
};

class InlinePictureFSHandler : public wxFileSystemHandler
{
public:
    // Adds the handler to the file system's handlers, once a process.
    static void Register();

    // Keeps the picture's SVG document, and its text to be drawn over it,
    // and gives its location. The most recent pictures are kept, within a
    // bound on their number and bytes.
    static std::string Add(std::string svg, PictureLabels labels = {});

    // The text to draw over the picture at this location, if it has any.
    static std::optional<PictureLabels> Labels(const wxString& location);

    bool CanOpen(const wxString& location) override;
    wxFSFile* OpenFile(wxFileSystem& fs, const wxString& location) override;
};
