// The check finds the entry of a link target by the toolkit's rules without
// reading it; here its answer is compared with what the view's own file
// system, with the program's package reader, opens for the same target.

#include "ToolRun.h"
#include "check/EntryLookup.h"
#include "package/PackageFSHandler.h"
#include "support/TestPackage.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

#include <memory>

namespace
{
// Packs seven small entries, registers the program's package reader and resolves each page and
// href pair twice: by opening it through a wxFileSystem, and by EntryLookup, which gets just the
// entry names. The target table holds no expected results; the file system's answer is the
// reference for whether an entry exists, where it is and what its anchor is. Both sides name the
// package without a folder, so the working folder has to change before the lookups.
const char* const entries[] = {
    "main.htm", "help.htm", "parts/one.htm", "parts/two.htm", "parts/deep/three.htm",
    "pic.png",  "Upper.htm"};

struct Target
{
    const char* page;
    const char* href;
};

// An href counts from the folder of its page: from parts/one.htm, two.htm has its counterpart in
// parts/two.htm, while help.htm has one at the root alone.
const Target targets[] = {
    {"main.htm", "help.htm"},
    {"main.htm", "help.htm#part"},
    {"main.htm", "parts/one.htm"},
    {"main.htm", "./help.htm"},
    {"main.htm", "parts\\one.htm"},
    {"main.htm", "parts/../help.htm"},
    {"main.htm", "foliobox.bin#zip:parts/two.htm#x"},
    {"main.htm", "upper.htm"},
    {"main.htm", "missing.htm"},
    {"main.htm", "one.htm"},
    {"parts/one.htm", "two.htm"},
    {"parts/one.htm", "../main.htm#top"},
    {"parts/one.htm", "../../main.htm"},
    {"parts/one.htm", "deep/three.htm"},
    {"parts/deep/three.htm", "../../pic.png"},
    {"parts/deep/three.htm", "../two.htm"},
    {"parts/one.htm", "help.htm"},
    {"parts/one.htm", "parts/two.htm"},
    {"parts/one.htm", "foliobox.bin#zip:help.htm"},
};
}

TEST(EntryLookup, FindsWhatTheViewsFileSystemOpens)
{
    const wxString folder = FreshFolder();
    const wxString before = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(folder));
    TestPackage package;
    EntryNames names;
    for (const char* entry : entries)
    {
        package.Add(entry, HtmlPage("t", ""));
        names.insert(entry);
    }
    package.Write("foliobox.bin");

    // The toolkit owns a handler once it is added; RemoveHandler hands it back, so the delete
    // below is needed.
    auto* reader = new PackageFSHandler;
    wxFileSystem::AddHandler(reader);
    {
        // The inner block ends the view before its reader is removed and deleted.
        wxFileSystem view;
        EntryLookup lookup(names);
        for (const Target& target : targets)
        {
            view.ChangePathTo(EntryLookup::packageName + "#zip:" + target.page);
            std::unique_ptr<wxFSFile> opened(view.OpenFile(target.href));
            wxString entry, anchor;
            const bool found = lookup.Find(target.page, target.href, entry, anchor);
            SCOPED_TRACE(std::string(target.page) + " -> " + target.href);
            ASSERT_EQ(found, opened != nullptr);
            if (opened)
            {
                EXPECT_EQ(EntryLookup::packageName + "#zip:" + entry, opened->GetLocation());
                EXPECT_EQ(anchor, opened->GetAnchor());
            }
        }
    }
    delete wxFileSystem::RemoveHandler(reader);
    wxSetWorkingDirectory(before);
}
