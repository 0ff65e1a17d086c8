// What a page refers to and offers, from the toolkit's parse of it.

#include "check/PageScanner.h"

#include <algorithm>

PageScan PageScanner::Scan(const wxString& page)
{
    m_scan = PageScan();
    m_lineStarts.assign(1, 0);
    for (std::size_t i = page.find('\n'); i != wxString::npos; i = page.find('\n', i + 1))
        m_lineStarts.push_back(i + 1);
    Parse(page);
    return std::move(m_scan);
}

int PageScanner::LineOf(const wxHtmlTag& tag) const
{
    // The tag keeps where its content begins, just after its '>'; the line
    // that matters to an author is the one where the tag opens.
    const wxString& source = *const_cast<PageScanner*>(this)->GetSource();
    std::size_t position = tag.GetBeginIter() - source.begin();
    if (position > 0)
    {
        const std::size_t open = source.rfind('<', position - 1);
        if (open != wxString::npos)
            position = open;
    }
    return static_cast<int>(
        std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), position) -
        m_lineStarts.begin());
}

void PageScanner::NoteIgnored(IgnoredMarkup kind, int line)
{
    int& first = m_scan.ignoredLines[static_cast<int>(kind)];
    if (first == 0)
        first = line;
}

void PageScanner::AddTag(const wxHtmlTag& tag)
{
    const wxString& name = tag.GetName();
    wxString value;
    if (tag.GetParamAsString("ID", &value))
        m_scan.anchors.insert(value);

    if (name == "A" || name == "AREA")
    {
        if (tag.GetParamAsString("HREF", &value))
            m_scan.links.push_back({value, LineOf(tag)});
        if (name == "A" && tag.GetParamAsString("NAME", &value))
            m_scan.anchors.insert(value);
    }
    else if (name == "IMG" && tag.GetParamAsString("SRC", &value))
        m_scan.pictures.push_back({value, LineOf(tag)});
    else if (name == "BODY" && tag.GetParamAsString("BACKGROUND", &value))
        m_scan.pictures.push_back({value, LineOf(tag)});
    else if (name == "TITLE")
        m_scan.hasTitle = true;
    else if (name == "META" && tag.GetParamAsString("HTTP-EQUIV", &value) &&
             value.CmpNoCase("Content-Type") == 0 && tag.GetParamAsString("CONTENT", &value))
        m_scan.charsetDeclarations.push_back({value, LineOf(tag)});
    else if (name == "STYLE")
        NoteIgnored(IgnoredMarkup::Stylesheet, LineOf(tag));
    else if (name == "LINK" && tag.GetParamAsString("REL", &value) &&
             value.Lower().Contains("stylesheet"))
        NoteIgnored(IgnoredMarkup::Stylesheet, LineOf(tag));
    else if (name == "SCRIPT")
        NoteIgnored(IgnoredMarkup::Script, LineOf(tag));
    else if (name == "FORM" || name == "INPUT" || name == "SELECT" || name == "TEXTAREA" ||
             name == "BUTTON")
        NoteIgnored(IgnoredMarkup::Form, LineOf(tag));
    else if (name == "FRAMESET" || name == "FRAME" || name == "IFRAME")
        NoteIgnored(IgnoredMarkup::Frame, LineOf(tag));
    else if (name == "SVG")
        NoteIgnored(IgnoredMarkup::InlineSvg, LineOf(tag));

    // The view takes the title and skips scripts and styles whole; what is
    // inside them is neither a link nor an anchor.
    if (name == "TITLE" || name == "SCRIPT" || name == "STYLE")
        return;
    if (tag.HasEnding())
        DoParsing(tag.GetBeginIter(), tag.GetEndIter1());
}
