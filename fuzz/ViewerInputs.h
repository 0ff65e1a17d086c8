// Hostile input through the viewer's own paths, without a window: a whole
// package, one page, one picture. The fuzz targets feed arbitrary bytes to
// these functions, and the regression tests replay what they found, so a
// fault shows the same way in both.
//
// Each function writes foliobox.bin in the working folder and reads it with a
// file system of its own, so nothing of one input is cached for the next.
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

// What opening one location of the package gave: the errors logged while it
// was opened and read, in order.
struct EntryOutcome
{
    wxString location;
    bool opened;
    std::vector<wxString> errors;
};

// Whether a location of the package can name its entry at all: the file
// system takes ":" and "#" for its own syntax and resolves "." and ".." away,
// and the archive handler lists a name with "\\" by another spelling than it
// looks it up by. A link to such an entry fails as one to a missing entry.
bool Addressable(const wxString& location);

// What opening a package gave.
struct PackageOutcome
{
    // Every entry that the package lists, by its name.
    std::vector<EntryOutcome> catalogue;
};

// The bytes as the document package: the home page, every entry of its
// catalogue, and for a few of them the other spellings a link may use, each
// opened and read through the program's file system as the view reads a page.
// The home page and the other spellings are read only for what reading them
// may break (a crash, a sanitizer's report); whether they open depends on
// the package and is no finding.
PackageOutcome OpenPackageAsViewer(const std::string& packageBytes);

// What showing one page gave.
struct PageOutcome
{
    // Whether the entry opened and the toolkit laid out what it read.
    bool shown = false;
    // Whether the page came prepared, in the UTF-8 that its markup declares:
    // not so is a fault of the preparation, whose page the view would show
    // empty.
    bool preparedInUtf8 = true;
    // The laid-out page's size in pixels.
    int width = 0;
    int height = 0;
    std::vector<wxString> errors;
    // The warnings logged, among them the bounds that the page went past.
    std::vector<wxString> warnings;
};

// The bytes as the content of one entry of a package (its first byte chooses
// the entry's name, and with it the kind of entry), opened through the
// program's file system, which prepares a page for the view, read as the
// view reads it, then parsed and laid out by the toolkit's HTML parser with
// the view's tag handlers; pictures the page names are looked up in the same
// package.
PageOutcome ParsePageAsViewer(const std::string& input);

// The input that ParsePageAsViewer reads as the content of an entry of this
// name; names it doesn't choose from give the first of its names.
std::string PageInput(const wxString& name, const std::string& content);

// What showing one picture gave.
struct PictureOutcome
{
    // Whether the entry opened and the view decoded a picture of it.
    bool shown = false;
    // The picture's size in pixels (an animation's first frame's).
    int width = 0;
    int height = 0;
    std::vector<wxString> errors;
};

// The bytes as a picture entry of a package (its first byte chooses the
// entry's name and extension), opened through the program's file system and
// decoded as the view decodes a picture of a page, GIF animations frame by frame.
PictureOutcome DecodePictureAsViewer(const std::string& input);

// The input that DecodePictureAsViewer reads as a picture of this name.
std::string PictureInput(const wxString& name, const std::string& content);
