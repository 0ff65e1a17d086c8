// The check's reading of a prepared page.

#include "check/PageScan.h"

#include "page/ViewMarkup.h"

namespace
{
// Keeps order and repeats, so that results listed in step with the references match them by index.
// Bytes that aren't valid UTF-8 convert to an empty string, so such a reference stays in the list
// with an empty target.
std::vector<PageReference> References(const std::vector<PageLink>& links)
{
    std::vector<PageReference> references;
    references.reserve(links.size());
    for (const PageLink& link : links)
        references.push_back({wxString::FromUTF8(link.target), wxString::FromUTF8(link.viewTarget),
                              static_cast<int>(link.line)});
    return references;
}
}

PageScan ScanOf(const ViewMarkup& page)
{
    PageScan scan;
    scan.links = References(page.links);
    scan.pictures = References(page.pictures);
    // Sheets that weren't found are copied too, with found left false.
    for (const PageStylesheet& sheet : page.stylesheets)
        scan.stylesheets.push_back({wxString::FromUTF8(sheet.href), wxString::FromUTF8(sheet.entry),
                                    wxString::FromUTF8(sheet.from), static_cast<int>(sheet.line),
                                    sheet.found});
    // The set keeps an anchor that the page repeats only once, and tells upper from lower case.
    for (const std::string& anchor : page.anchors)
        scan.anchors.insert(wxString::FromUTF8(anchor));
    scan.hasTitle = page.hasTitle;
    // A 0 passes through the casts unchanged, still meaning none.
    scan.scriptLine = static_cast<int>(page.scriptLine);
    scan.formLine = static_cast<int>(page.formLine);
    scan.frameLine = static_cast<int>(page.frameLine);
    scan.inlinePictureLine = static_cast<int>(page.inlinePictureLine);
    return scan;
}
