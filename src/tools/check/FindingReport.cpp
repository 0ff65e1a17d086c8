// The text and JSON forms of a check's findings.

#include "check/FindingReport.h"

#include <algorithm>
#include <map>
#include <utility>

namespace
{
// Copies by length rather than up to a terminator, so a NUL inside the text survives. The buffer
// is held in a local because data() points into it until the copy is made.
std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

// Works on the UTF-8 bytes, not on characters: bytes of 0x80 and above pass through unchanged, so
// the output has to be written as UTF-8. The result includes its quotes.
std::string JsonString(const wxString& text)
{
    std::string out = "\"";
    // The byte must be unsigned: where char is signed, the bytes of a non-ASCII letter would be
    // negative and fall under the 0x20 test below.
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
    // Zero takes the plural too: "0 errors", "1 error", "2 errors".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// How many places of a group its line names.
constexpr std::size_t placesShown = 3;

std::string Place(const Finding& finding)
{
    return Utf8(finding.entry) + (finding.line > 0 ? ":" + std::to_string(finding.line) : "");
}
}

// Keeps the unfiltered findings next to the filtered ones: the counts come from the former, the
// lines and groups from the latter. Every index in m_groups and m_groupOf refers to m_findings, so
// that list must not change once the groups are built.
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
    // Findings of one code and one target, in the order of their first.
    std::map<std::pair<wxString, wxString>, std::size_t> groupOf;
    m_groupOf.assign(m_findings.size(), noGroup);
    for (std::size_t i = 0; i < m_findings.size(); ++i)
    {
        const Finding& finding = m_findings[i];
        if (finding.target.empty())
            continue;
        // Offers the next free group number; emplace ignores it when the key is already there and
        // returns the existing one. With two groups made, a new key gets 2, and a known key keeps
        // its 0 or 1.
        const auto [at, added] =
            groupOf.emplace(std::make_pair(finding.code, finding.target), m_groups.size());
        if (added)
            m_groups.push_back({});
        // Members are added in rising order, so a group's front is its earliest finding, which
        // Text() and Json() rely on.
        m_groups[at->second].push_back(i);
        m_groupOf[i] = at->second;
    }
}

// Needs at least one member, as every group built by the constructor has. Five members give three
// places and " and 2 more".
std::string FindingReport::GroupLine(const std::vector<std::size_t>& members) const
{
    const Finding& first = m_findings[members.front()];
    std::string places;
    for (std::size_t i = 0; i < members.size() && i < placesShown; ++i)
        places += (i == 0 ? "" : ", ") + Place(m_findings[members[i]]);
    if (members.size() > placesShown)
        places += " and " + std::to_string(members.size() - placesShown) + " more";
    const std::string target = "\"" + Utf8(first.target) + "\"";
    const std::string count = std::to_string(members.size());
    std::string what;
    // The wording depends on the code alone, as all members share it; a code without a wording of
    // its own is told as links.
    if (first.code == "unfollowable-link")
        what = count + " links lead to " + target + ", which the viewer can't follow";
    else if (first.code == "missing-picture")
        what = count + " pictures look for " + target;
    else if (first.code == "missing-stylesheet")
        what = count + " stylesheets look for " + target;
    else
        what = count + " links look for " + target +
               (first.target.EndsWith("/") ? ", outside the package" : "");
    return what + " (" + places + "); the first: " + Utf8(first.message);
}

// Counts before filtering, so the figures stay the same whichever findings are shown.
std::size_t FindingReport::Count(Severity severity) const
{
    return std::count_if(m_all.begin(), m_all.end(),
                         [severity](const Finding& f) { return f.severity == severity; });
}

std::string FindingReport::Text() const
{
    std::string text;
    for (std::size_t i = 0; i < m_findings.size(); ++i)
    {
        const Finding& finding = m_findings[i];
        // The test for noGroup must come first, since that value is no valid index.
        const std::vector<std::size_t>* group =
            m_groupOf[i] == noGroup ? nullptr : &m_groups[m_groupOf[i]];
        if (group && group->front() != i)
            continue; // shown on the line of the group's first
        // A group of one reads better as its own message, so only two or more are merged.
        const bool grouped = group && group->size() > 1;
        text += Place(finding) + ": " + SeverityName(finding.severity) + ": " +
                (grouped ? GroupLine(*group) : Utf8(finding.message)) + " [" + Utf8(finding.code) +
                "]\n";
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
    // These may add up to more than the findings listed below, which are filtered.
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
                ", \"message\": " + JsonString(finding.message) +
                (m_groupOf[i] == noGroup ? std::string()
                                         : ", \"group\": " + std::to_string(m_groupOf[i])) +
                "}";
    }
    // With no findings the bracket closes at once, giving [] on one line.
    json += m_findings.empty() ? "],\n" : "\n  ],\n";
    json += "  \"groups\": [";
    // Written in the order of their numbers, so a finding's "group" is a zero-based index into
    // this array. Groups of one are listed too, with a count of 1.
    for (std::size_t g = 0; g < m_groups.size(); ++g)
    {
        const Finding& first = m_findings[m_groups[g].front()];
        json += g == 0 ? "\n" : ",\n";
        json += "    {\"code\": " + JsonString(first.code) +
                ", \"target\": " + JsonString(first.target) +
                ", \"count\": " + std::to_string(m_groups[g].size()) + "}";
    }
    json += m_groups.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return json;
}
