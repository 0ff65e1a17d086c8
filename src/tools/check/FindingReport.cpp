// The text and JSON forms of a check's findings.

#include "check/FindingReport.h"

#include <algorithm>

namespace
{
std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

std::string JsonString(const wxString& text)
{
    std::string out = "\"";
    for (const unsigned char c : Utf8(text))
    {
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20)
                out += wxString::Format("\\u%04x", c).ToStdString();
            else
                out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string Plural(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}
}

FindingReport::FindingReport(const wxString& package, const std::vector<Finding>& findings,
                             const PackageChecker::Totals& totals, const Filter& filter)
    : m_package(package), m_all(findings), m_totals(totals), m_filter(filter)
{
    for (const Finding& finding : findings)
    {
        if (m_filter.errorsOnly && finding.severity != Severity::Error)
            continue;
        if (!m_filter.withInfo && finding.severity == Severity::Info)
            continue;
        m_findings.push_back(finding);
    }
}

std::size_t FindingReport::Count(Severity severity) const
{
    return std::count_if(m_all.begin(), m_all.end(),
                         [severity](const Finding& f) { return f.severity == severity; });
}

std::string FindingReport::Text() const
{
    std::string text;
    for (const Finding& finding : m_findings)
    {
        text += Utf8(finding.entry);
        if (finding.line > 0)
            text += ":" + std::to_string(finding.line);
        text += std::string(": ") + SeverityName(finding.severity) + ": " + Utf8(finding.message) +
                " [" + Utf8(finding.code) + "]\n";
    }
    if (m_filter.errorsOnly)
        return text;
    text += Utf8(m_package) + ": " + Plural(Count(Severity::Error), "error", "errors") + ", " +
            Plural(Count(Severity::Warning), "warning", "warnings") + ", " +
            Plural(Count(Severity::Info), "info", "info") + "; " +
            Plural(m_totals.entries, "entry", "entries") + ", " +
            Plural(m_totals.pages, "page", "pages") + ", " +
            Plural(m_totals.pictures, "picture", "pictures") + ", " +
            Plural(m_totals.links, "link", "links") + ", " +
            Plural(m_totals.bytes, "byte", "bytes") + "\n";
    return text;
}

std::string FindingReport::Json() const
{
    std::string json = "{\n  \"format\": \"foliobox-check\",\n  \"version\": 1,\n";
    json += "  \"package\": " + JsonString(m_package) + ",\n";
    json += "  \"counts\": {\"error\": " + std::to_string(Count(Severity::Error)) +
            ", \"warning\": " + std::to_string(Count(Severity::Warning)) +
            ", \"info\": " + std::to_string(Count(Severity::Info)) + "},\n";
    json += "  \"totals\": {\"entries\": " + std::to_string(m_totals.entries) +
            ", \"pages\": " + std::to_string(m_totals.pages) +
            ", \"pictures\": " + std::to_string(m_totals.pictures) +
            ", \"links\": " + std::to_string(m_totals.links) +
            ", \"bytes\": " + std::to_string(m_totals.bytes) + "},\n";
    json += "  \"findings\": [";
    for (std::size_t i = 0; i < m_findings.size(); ++i)
    {
        const Finding& finding = m_findings[i];
        json += i == 0 ? "\n" : ",\n";
        json += "    {\"entry\": " + JsonString(finding.entry) + ", \"line\": " +
                (finding.line > 0 ? std::to_string(finding.line) : std::string("null")) +
                ", \"severity\": \"" + SeverityName(finding.severity) +
                "\", \"code\": " + JsonString(finding.code) +
                ", \"message\": " + JsonString(finding.message) + "}";
    }
    json += m_findings.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return json;
}
