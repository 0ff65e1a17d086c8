// Finding id attributes in the start tags of a page.

#include "page/IdAnchors.h"

#include "page/MarkupText.h"
#include "page/StartTags.h"

#include <string_view>
#include <vector>

namespace
{

// The value of the tag's id attribute, as written (without its quotes), or
// an empty view. attributes is the text of the tag after its name.
std::string_view IdValue(std::string_view attributes)
{
    std::size_t i = 0;
    while (i < attributes.size())
    {
        while (i < attributes.size() && (IsTagSpace(attributes[i]) || attributes[i] == '/'))
            ++i;
        const std::size_t nameStart = i;
        while (i < attributes.size() && !IsTagSpace(attributes[i]) && attributes[i] != '=')
            ++i;
        std::string_view name = attributes.substr(nameStart, i - nameStart);
        while (i < attributes.size() && IsTagSpace(attributes[i]))
            ++i;
        if (i >= attributes.size() || attributes[i] != '=')
            continue;
        ++i;
        while (i < attributes.size() && IsTagSpace(attributes[i]))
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
            while (i < attributes.size() && !IsTagSpace(attributes[i]))
                ++i;
            valueEnd = i;
        }
        if (StartTags::SameLetters(name, "ID"))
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
    StartTags tag(page);
    while (tag.Next())
    {
        const std::string_view id = IdValue(tag.Attributes());
        const bool cell = tag.IsOneOf({"TD", "TH"});
        const bool row = tag.IsOneOf({"TR", "THEAD", "TBODY", "TFOOT"});
        // Inside these the anchor would be out of place: part of a link's
        // or the title's text, after the table, in an image map.
        const bool before = tag.IsOneOf({"A", "TABLE", "TITLE", "MAP", "AREA"});
        const bool after = !id.empty() && !row && !before;
        if (!id.empty() && row)
            waiting.push_back(id);
        if (!id.empty() && before)
        {
            out.append(page, copied, tag.Start() - copied);
            copied = tag.Start();
            AppendAnchor(out, id);
        }
        if (after || (cell && !waiting.empty()))
        {
            out.append(page, copied, tag.End() + 1 - copied);
            copied = tag.End() + 1;
            if (cell)
            {
                for (std::string_view rowId : waiting)
                    AppendAnchor(out, rowId);
                waiting.clear();
            }
            if (after)
                AppendAnchor(out, id);
        }
    }
    out.append(page, copied, std::string_view::npos);
    for (std::string_view rowId : waiting)
        AppendAnchor(out, rowId);
    return out;
}
