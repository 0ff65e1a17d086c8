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

std::size_t PageScanner::StartOf(const wxHtmlTag& tag) const
{
    // The tag keeps where its content begins, just after its '>'; what
    // matters to an author is where the tag opens.
    const wxString& source = *const_cast<PageScanner*>(this)->GetSource();
    const std::size_t position = tag.GetBeginIter() - source.begin();
    const std::size_t open = position > 0 ? source.rfind('<', position - 1) : wxString::npos;
    return open != wxString::npos ? open : position;
}

int PageScanner::LineOf(const wxHtmlTag& tag) const
{
    const std::size_t position = StartOf(tag);
    return static_cast<int>(std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), position) -
                            m_lineStarts.begin());
}

void PageScanner::NoteIgnored(IgnoredMarkup kind, int line)
{
    int& first = m_scan.ignoredLines[static_cast<int>(kind)];
    if (first == 0)
        first = line;
}

// The names are wide literals: the toolkit's strings are wide, and a narrow
// literal would be converted in every comparison, many times a tag.
void PageScanner::AddTag(const wxHtmlTag& tag)
{
    const wxString& name = tag.GetName();
    wxString value;
    if (tag.GetParamAsString(wxS("ID"), &value))
        m_scan.anchors.insert(value);

    if (name == wxS("A") || name == wxS("AREA"))
    {
        if (tag.GetParamAsString(wxS("HREF"), &value))
            m_scan.links.push_back({value, LineOf(tag)});
        if (name == wxS("A") && tag.GetParamAsString(wxS("NAME"), &value))
            m_scan.anchors.insert(value);
    }
    else if (name == wxS("IMG") && tag.GetParamAsString(wxS("SRC"), &value))
        m_scan.pictures.push_back({value, LineOf(tag)});
    else if (name == wxS("BODY") && tag.GetParamAsString(wxS("BACKGROUND"), &value))
        m_scan.pictures.push_back({value, LineOf(tag)});
    else if (name == wxS("TITLE"))
        m_scan.hasTitle = true;
    else if (name == wxS("META") && tag.GetParamAsString(wxS("CHARSET"), &value))
        m_scan.metaCharset = value;
    else if (name == wxS("META") && tag.GetParamAsString(wxS("HTTP-EQUIV"), &value) &&
             value.CmpNoCase(wxS("Content-Type")) == 0 &&
             tag.GetParamAsString(wxS("CONTENT"), &value) &&
             value.Lower().Contains(wxS("charset=")))
    {
        // The package reader puts a declaration of UTF-8, the form in which
        // it hands every page over, at the very start; the page's own come
        // after it.
        if (StartOf(tag) > 0)
            m_scan.charsetDeclarations.push_back({value, LineOf(tag)});
    }
    else if (name == wxS("STYLE"))
        NoteIgnored(IgnoredMarkup::Stylesheet, LineOf(tag));
    else if (name == wxS("LINK") && tag.GetParamAsString(wxS("REL"), &value) &&
             value.Lower().Contains(wxS("stylesheet")))
        NoteIgnored(IgnoredMarkup::Stylesheet, LineOf(tag));
    else if (name == wxS("SCRIPT"))
        NoteIgnored(IgnoredMarkup::Script, LineOf(tag));
    else if (name == wxS("FORM") || name == wxS("INPUT") || name == wxS("SELECT") ||
             name == wxS("TEXTAREA") || name == wxS("BUTTON"))
        NoteIgnored(IgnoredMarkup::Form, LineOf(tag));
    else if (name == wxS("FRAMESET") || name == wxS("FRAME") || name == wxS("IFRAME"))
        NoteIgnored(IgnoredMarkup::Frame, LineOf(tag));
    else if (name == wxS("SVG"))
        NoteIgnored(IgnoredMarkup::InlineSvg, LineOf(tag));

    // The view takes the title and skips scripts and styles whole; what is
    // inside them is neither a link nor an anchor.
    if (name == wxS("TITLE") || name == wxS("SCRIPT") || name == wxS("STYLE"))
        return;
    if (tag.HasEnding())
        DoParsing(tag.GetBeginIter(), tag.GetEndIter1());
}
