// Writes a check's findings for people (one finding a line, as a compiler
// writes its diagnostics, and a summary) or for programs (JSON, in the schema
// of foliobox-check.schema.json).
#pragma once

#include "check/Finding.h"
#include "check/PackageChecker.h"

#include <string>
#include <vector>

class FindingReport
{
public:
    struct Filter
    {
        bool errorsOnly = false; // --quiet
        bool withInfo = true;    // --no-info turns it off
    };

    FindingReport(const wxString& package, const std::vector<Finding>& findings,
                  const PackageChecker::Totals& totals, const Filter& filter);

    // "entry[:line]: severity: message [code]" lines, then the summary
    // unless only errors are wanted. Findings of one code and one target
    // are one line, at the first of them, with their count and first places.
    std::string Text() const;
    // Every finding, each of a group with its group's number, and the groups.
    std::string Json() const;

    std::size_t Count(Severity severity) const;

private:
    static constexpr std::size_t noGroup = static_cast<std::size_t>(-1);

    std::string GroupLine(const std::vector<std::size_t>& members) const;

    wxString m_package;
    std::vector<Finding> m_findings;                // those that the filter lets through
    std::vector<std::vector<std::size_t>> m_groups; // indices in m_findings
    std::vector<std::size_t> m_groupOf;             // each finding's group, or noGroup
    std::vector<Finding> m_all;
    PackageChecker::Totals m_totals;
    Filter m_filter;
};
