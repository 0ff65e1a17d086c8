// Finding id attributes the way the view finds tags: a tag runs from "<" to
// the first ">", comments are skipped, and the content of SCRIPT and STYLE is
// not markup.

#include "package/IdAnchors.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace
{
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsLetter(char c)
{
    return (Upper(c) >= 'A' && Upper(c) <= 'Z');
}

bool SameLetters(std::string_view text, std::string_view upperWord)
{
    if (text.size() != upperWord.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (Upper(text[i]) != upperWord[i])
            return false;
    return true;
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    for (std::string_view candidate : names)
        if (SameLetters(name, candidate))
            return true;
    return false;
}

// A comment runs from "<!--" to two dashes or more, white space and ">".
// Returns where it ends; one that never ends hides only its own "<!--".
std::size_t CommentEnd(std::string_view page, std::size_t start)
{
    int dashes = 0;
    for (std::size_t i = start + 4; i < page.size(); ++i)
    {
        const char c = page[i];
        if (IsSpace(c) && dashes >= 2)
            continue;
        if (c == '>' && dashes >= 2)
            return i + 1;
        dashes = c == '-' ? dashes + 1 : 0;
    }
    return start + 4;
}

// Where the end tag of a SCRIPT or STYLE element begins, after start, or the
// end of the page.
std::size_t RawTextEnd(std::string_view page, std::size_t start, std::string_view upperName)
{
    for (std::size_t close = page.find("</", start); close != std::string_view::npos;
         close = page.find("</", close + 2))
    {
        std::string_view rest = page.substr(close + 2, upperName.size());
        if (SameLetters(rest, upperName))
            return close;
    }
    return page.size();
}

// The value of the tag's id attribute, as written (without its quotes), or
// an empty view. attributes is the text of the tag after its name.
std::string_view IdValue(std::string_view attributes)
{
    std::size_t i = 0;
    while (i < attributes.size())
    {
        while (i < attributes.size() && (IsSpace(attributes[i]) || attributes[i] == '/'))
            ++i;
        const std::size_t nameStart = i;
        while (i < attributes.size() && !IsSpace(attributes[i]) && attributes[i] != '=')
            ++i;
        std::string_view name = attributes.substr(nameStart, i - nameStart);
        while (i < attributes.size() && IsSpace(attributes[i]))
            ++i;
        if (i >= attributes.size() || attributes[i] != '=')
            continue;
        ++i;
        while (i < attributes.size() && IsSpace(attributes[i]))
            ++i;
        std::size_t valueStart = i;
        std::size_t valueEnd;
        if (i < attributes.size() && (attributes[i] == '"' || attributes[i] == '\''))
        {
            const char quote = attributes[i];
            valueStart = i + 1;
            valueEnd = attributes.find(quote, valueStart);
            if (valueEnd == std::string_view::npos)
                valueEnd = attributes.size();
            i = valueEnd + 1;
        }
        else
        {
            while (i < attributes.size() && !IsSpace(attributes[i]))
                ++i;
            valueEnd = i;
        }
        if (SameLetters(name, "ID"))
            return attributes.substr(valueStart, valueEnd - valueStart);
    }
    return {};
}

void AppendAnchor(std::string& out, std::string_view id)
{
    const char quote = id.find('"') == std::string_view::npos ? '"' : '\'';
    out += "<a name=";
    out += quote;
    out += id;
    out += quote;
    out += "></a>";
}
}

std::string AddIdAnchors(const std::string& text)
{
    const std::string_view page = text;
    std::string out;
    // The anchors add little; most pages have a few dozen sections.
    out.reserve(page.size() + page.size() / 16);

    // Anchors of table rows and row groups wait for the row's first cell:
    // between a row and its cell the view has nowhere to put them.
    std::vector<std::string_view> waiting;
    std::size_t copied = 0;
    std::size_t pos = page.find('<');
    while (pos != std::string_view::npos && pos + 1 < page.size())
    {
        if (page.compare(pos, 4, "<!--") == 0)
        {
            pos = page.find('<', CommentEnd(page, pos));
            continue;
        }
        if (!IsLetter(page[pos + 1]))
        {
            pos = page.find('<', pos + 1);
            continue;
        }
        const std::size_t end = page.find('>', pos);
        if (end == std::string_view::npos)
            break;

        std::size_t nameEnd = pos + 1;
        while (nameEnd < end && !IsSpace(page[nameEnd]) && page[nameEnd] != '/')
            ++nameEnd;
        const std::string_view name = page.substr(pos + 1, nameEnd - pos - 1);
        const std::string_view id = IdValue(page.substr(nameEnd, end - nameEnd));

        const bool cell = IsOneOf(name, {"TD", "TH"});
        const bool row = IsOneOf(name, {"TR", "THEAD", "TBODY", "TFOOT"});
        // Inside these the anchor would be out of place: part of a link's
        // or the title's text, after the table, in an image map.
        const bool before = IsOneOf(name, {"A", "TABLE", "TITLE", "MAP", "AREA"});
        const bool after = !id.empty() && !row && !before;
        if (!id.empty() && row)
            waiting.push_back(id);
        if (!id.empty() && before)
        {
            out.append(page, copied, pos - copied);
            copied = pos;
            AppendAnchor(out, id);
        }
        if (after || (cell && !waiting.empty()))
        {
            out.append(page, copied, end + 1 - copied);
            copied = end + 1;
            if (cell)
            {
                for (std::string_view rowId : waiting)
                    AppendAnchor(out, rowId);
                waiting.clear();
            }
            if (after)
                AppendAnchor(out, id);
        }

        pos = end + 1;
        if (IsOneOf(name, {"SCRIPT", "STYLE"}))
            pos = RawTextEnd(page, pos, SameLetters(name, "SCRIPT") ? "SCRIPT" : "STYLE");
        pos = page.find('<', pos);
    }
    out.append(page, copied, std::string_view::npos);
    for (std::string_view rowId : waiting)
        AppendAnchor(out, rowId);
    return out;
}
