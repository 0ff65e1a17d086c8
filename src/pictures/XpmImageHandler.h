// The XPM decoder: the toolkit's own, given the picture's lines by a reader
// of ours. The toolkit's reader of the C source removes each comment by
// moving the rest of the file over it (time that grows with comments times
// size), copies strings onto themselves, and reads past its buffer where a
// string or a comment is left open at the end; this one reads the source in
// one pass and hands the decoder the same lines.
#pragma once

#include <wx/imagxpm.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class XpmImageHandler : public wxXPMHandler
{
public:
    // The lines of an XPM file, each ended by a NUL in text.
    struct Lines
    {
        std::string text;
        std::vector<std::size_t> starts;
    };

    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose = true,
                  int index = -1) override;

    // The lines of the picture that an XPM file holds, at most most of them:
    // the contents of its double-quoted strings, in order, outside comments,
    // split where a string holds a line end. The file ends at its first NUL,
    // as a C string does; a string left open at the end is not a line.
    static Lines ReadLines(std::string_view source, std::size_t most);

private:
    wxDECLARE_DYNAMIC_CLASS(XpmImageHandler);
};
