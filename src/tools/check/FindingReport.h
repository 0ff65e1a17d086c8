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
    // unless only errors are wanted.
    std::string Text() const;
    std::string Json() const;

    std::size_t Count(Severity severity) const;

private:
    wxString m_package;
    std::vector<Finding> m_findings; // those that the filter lets through
    std::vector<Finding> m_all;
    PackageChecker::Totals m_totals;
    Filter m_filter;
};
