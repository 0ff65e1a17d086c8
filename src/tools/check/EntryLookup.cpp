// Resolving link targets and picture sources to entries.

#include "check/EntryLookup.h"

#include "package/PageLocations.h"
#include "page/EntryNames.h"

#include <memory>

const wxString EntryLookup::packageName = wxString(PageLocations::home).BeforeFirst('#');

namespace
{
const wxString archivePrefix = EntryLookup::packageName + entryPrefix;

// Answers for locations in the package, and only for file systems that are
// an EntryLookup; any other finds nothing through it.
class LookupFSHandler : public wxFileSystemHandler
{
public:
    bool CanOpen(const wxString& location) override
    {
        // Wide literals: a narrow one is converted at every comparison.
        return GetProtocol(location) == wxS("zip") &&
               GetLeftLocation(location) == EntryLookup::packageName;
    }

    wxFSFile* OpenFile(wxFileSystem& fs, const wxString& location) override
    {
        auto* lookup = dynamic_cast<EntryLookup*>(&fs);
        if (!lookup)
            return nullptr;
        const wxString right = ArchiveEntryName(GetRightLocation(location));
        if (!lookup->Holds(right))
            return nullptr;
        return new wxFSFile(nullptr, archivePrefix + right, wxString(), GetAnchor(location),
                            wxDateTime());
    }
};

// The toolkit keeps one list of handlers for every file system, so the
// handler is installed once for the process.
void InstallHandler()
{
    static bool installed = false;
    if (!installed)
    {
        wxFileSystem::AddHandler(new LookupFSHandler);
        installed = true;
    }
}
}

EntryLookup::EntryLookup(const EntryNames& entries) : m_entries(entries)
{
    InstallHandler();
    auto byLowerCase = std::make_shared<LowerCaseNames>();
    for (const wxString& entry : entries)
        byLowerCase->emplace(entry.Lower(), entry);
    m_byLowerCase = std::move(byLowerCase);
}

EntryLookup::EntryLookup(const EntryLookup& sharedNames)
    : m_entries(sharedNames.m_entries), m_byLowerCase(sharedNames.m_byLowerCase)
{
}

bool EntryLookup::Holds(const wxString& entry)
{
    if (m_entries.count(entry))
        return true;
    // The view tries the page's folder first; the name that that attempt
    // nearly matched is the one the author meant.
    if (m_caseVariant.empty())
        m_caseVariant = CaseVariantOf(entry);
    return false;
}

wxString EntryLookup::CaseVariantOf(const wxString& entry) const
{
    const auto variant = m_byLowerCase->find(entry.Lower());
    return variant == m_byLowerCase->end() ? wxString() : variant->second;
}

bool EntryLookup::Find(const wxString& pageEntry, const wxString& target, wxString& entry,
                       wxString& anchor)
{
    m_caseVariant.clear();
    ChangePathTo(archivePrefix + pageEntry);
    std::unique_ptr<wxFSFile> file(OpenFile(target));
    // A target that the package doesn't hold may still open a file of the
    // local file system, relative to the working directory; that is no entry.
    if (!file || !file->GetLocation().StartsWith(archivePrefix, &entry))
        return false;
    anchor = file->GetAnchor();
    return true;
}
