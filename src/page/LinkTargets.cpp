// Writing link targets and anchor names for the view.

#include "page/LinkTargets.h"

#include "page/AsciiText.h"
#include "page/EntryNames.h"

#include <algorithm>
#include <vector>

const char* const topAnchorName = "%top";

namespace
{
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// Whether what follows a "#" opens an archive or a file, as in the view's
// own locations: a name of one of the two protocols that it reads, then ":".
bool IsLocationChain(const std::string& rest)
{
    const std::string scheme = AsciiLowerCase(rest.substr(0, rest.find(':')));
    return rest.find(':') != std::string::npos && (scheme == "zip" || scheme == "file");
}

// "%XX" escapes decoded, when what they give is UTF-8; otherwise the text
// is kept as written, as browsers do.
std::string PercentDecoded(const std::string& text)
{
    if (text.find('%') == std::string::npos)
        return text;
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0)
        {
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        }
        else
            decoded += text[i];
    }
    return IsUtf8(decoded) ? decoded : text;
}
}

std::string ViewAnchorName(const std::string& name)
{
    std::string written;
    written.reserve(name.size());
    for (char c : name)
    {
        switch (c)
        {
        case '%':
            written += "%25";
            break;
        case ':':
            written += "%3A";
            break;
        case '#':
            written += "%23";
            break;
        default:
            written += c;
        }
    }
    return written;
}

std::string AnchorNameOf(const std::string& written)
{
    std::string name;
    name.reserve(written.size());
    for (std::size_t i = 0; i < written.size(); ++i)
    {
        if (written.compare(i, 3, "%25") == 0)
            name += '%';
        else if (written.compare(i, 3, "%3A") == 0)
            name += ':';
        else if (written.compare(i, 3, "%23") == 0)
            name += '#';
        else
        {
            name += written[i];
            continue;
        }
        i += 2;
    }
    return name;
}

bool HasProtocol(const std::string& target)
{
    // A scheme is a letter, then letters, digits, "+", "-" or ".", then ":".
    if (target.empty() || !IsAsciiLetter(target[0]))
        return false;
    for (char c : target)
    {
        if (c == ':')
            return true;
        if (!IsAsciiAlphanumeric(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return false;
}

std::string ViewTarget(const std::string& target)
{
    if (HasProtocol(target))
        return target;
    const std::size_t hash = target.find('#');
    // "foliobox.bin#zip:help.htm" is a location of the view's file system,
    // which a page may write too, not a page and an anchor.
    if (hash != std::string::npos && IsLocationChain(target.substr(hash + 1)))
        return target;
    const std::string path = target.substr(0, hash);
    std::string written;
    written.reserve(target.size());
    for (char c : path)
        if (!(c == '/' && !written.empty() && written.back() == '/'))
            written += c;
    if (hash == std::string::npos)
        return written;
    const std::string anchor = target.substr(hash + 1);
    return written + "#" +
           (anchor.empty() ? topAnchorName : ViewAnchorName(PercentDecoded(anchor)));
}

std::optional<std::string> ResolveEntry(const std::string& base, const std::string& reference)
{
    if (HasProtocol(reference) || reference.compare(0, 2, "//") == 0)
        return std::nullopt;
    unsigned above = 0;
    return JoinEntryPath(base, reference.substr(0, reference.find_first_of("#?")), above);
}
