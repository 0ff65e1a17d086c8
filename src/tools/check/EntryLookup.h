// Finds which entry of a package a link or a picture source in a page leads
// to, by the toolkit's own rules: the view's file system tries the target
// against the page's folder first and then as it stands, and the archive
// handler resolves "." and ".." in entry names. A file system of its own,
// with a handler that answers from the list of entries, so that nothing is
// read to find out.
#pragma once

#include <wx/filesys.h>
#include <wx/hashmap.h>

#include <memory>
#include <unordered_map>
#include <unordered_set>

using EntryNames = std::unordered_set<wxString, wxStringHash, wxStringEqual>;

class EntryLookup : public wxFileSystem
{
public:
    // The package's file name as the view's locations and full-location
    // links in pages give it.
    static const wxString packageName;

    // entries: the names of the package's entries, as the archive handler
    // finds them.
    explicit EntryLookup(const EntryNames& entries);
    // Another lookup of the same entries, for another thread, which shares
    // the first one's tables; they must outlive it.
    explicit EntryLookup(const EntryLookup& sharedNames);

    // The entry that target, as written in the page pageEntry, opens, and the
    // anchor after its '#'. Returns false when it opens no entry.
    bool Find(const wxString& pageEntry, const wxString& target, wxString& entry, wxString& anchor);

    // After a Find that failed: an entry whose name differs from the one
    // looked for only in letter case, or an empty string.
    const wxString& CaseVariant() const { return m_caseVariant; }

    // An entry whose name differs from entry's only in letter case, or an
    // empty string.
    wxString CaseVariantOf(const wxString& entry) const;

    // For the handler: whether the package holds the entry; remembers a name
    // in another letter case when it doesn't.
    bool Holds(const wxString& entry);

private:
    using LowerCaseNames = std::unordered_map<wxString, wxString, wxStringHash, wxStringEqual>;

    const EntryNames& m_entries;
    std::shared_ptr<const LowerCaseNames> m_byLowerCase;
    wxString m_caseVariant;
};
