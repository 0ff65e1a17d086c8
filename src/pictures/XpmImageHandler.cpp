// Reading an XPM file's strings for the toolkit's XPM decoder.

#include "pictures/XpmImageHandler.h"

#include "pictures/guards/Guards.h"

#include <wx/log.h>
#include <wx/stream.h>
#include <wx/xpmdecod.h>

#include <algorithm>
#include <cstdio>

wxIMPLEMENT_DYNAMIC_CLASS(XpmImageHandler, wxXPMHandler);

XpmImageHandler::Lines XpmImageHandler::ReadLines(std::string_view source, std::size_t most)
{
    source = source.substr(0, source.find('\0'));
    Lines lines;
    std::size_t at = 0;
    while (at < source.size() && lines.starts.size() < most)
    {
        const char c = source[at];
        if (c == '/' && source.compare(at, 2, "/*") == 0)
        {
            const std::size_t end = source.find("*/", at + 2);
            if (end == std::string_view::npos)
                break;
            at = end + 2;
        }
        else if (c == '\'')
        {
            // A character constant, which may be a double quote; as in the
            // toolkit's reader, a backslash before the closing quote escapes it.
            std::size_t end = at + 1;
            while (end < source.size() && !(source[end] == '\'' && source[end - 1] != '\\'))
                ++end;
            at = end + 1;
        }
        else if (c == '"')
        {
            // The decoder takes a string up to the next double quote.
            const std::size_t end = source.find('"', at + 1);
            if (end == std::string_view::npos)
                break;
            for (std::size_t start = at + 1; start <= end && lines.starts.size() < most;)
            {
                const std::size_t lineEnd = std::min(source.find('\n', start), end);
                lines.starts.push_back(lines.text.size());
                lines.text.append(source.substr(start, lineEnd - start));
                lines.text += '\0';
                start = lineEnd + 1;
            }
            at = end + 1;
        }
        else
        {
            ++at;
        }
    }
    return lines;
}

bool XpmImageHandler::LoadFile(wxImage* image, wxInputStream& stream, bool WXUNUSED(verbose),
                               int WXUNUSED(index))
{
    std::string source;
    char chunk[64 * 1024];
    while (stream.Read(chunk, sizeof chunk).LastRead() > 0)
        source.append(chunk, stream.LastRead());

    // The decoder reads the header, a line for each colour and one for each
    // row, and no further: the lines past those are not kept.
    std::size_t most = 1;
    unsigned width = 0, height = 0, colours = 0, charsPerPixel = 0;
    const Lines header = ReadLines(source, 1);
    if (!header.starts.empty() && std::sscanf(header.text.c_str(), "%u %u %u %u", &width, &height,
                                              &colours, &charsPerPixel) == 4)
        most = std::min<std::size_t>(source.size(), std::size_t(1) + colours + height);
    const Lines lines = ReadLines(source, most);
    if (lines.starts.empty())
        return false;

    // Only as many colour lines as there are: the decoder says itself when
    // some are missing.
    std::vector<std::string_view> colourLines;
    for (std::size_t i = 1; i < lines.starts.size() && i <= colours; ++i)
        colourLines.emplace_back(lines.text.c_str() + lines.starts[i]);
    if (PictureGuards::XpmKeyDefinedTwice(colourLines, charsPerPixel))
    {
        wxLogError("XPM: the picture defines one of its colours twice.");
        return false;
    }

    std::vector<const char*> data;
    data.reserve(lines.starts.size() + 1);
    for (std::size_t start : lines.starts)
        data.push_back(lines.text.c_str() + start);
    data.push_back(nullptr);
    // The decoder reports what it finds wrong itself, whatever verbose says,
    // as with the toolkit's own reader.
    *image = wxXPMDecoder().ReadData(data.data());
    return image->IsOk();
}
