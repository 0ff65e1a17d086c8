// The sample document that the build packs: every page opens without an
// error, and every link on it leads somewhere real.

#include "support/ViewerTest.h"

#include "support/PageCells.h"

#include <wx/filefn.h>
#include <wx/html/htmlwin.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>
#include <vector>

using SampleDocumentTest = ViewerTest;

TEST_F(SampleDocumentTest, EveryPageAndEveryLinkOpens)
{
    ASSERT_TRUE(wxCopyFile(FOLIOBOX_SAMPLE_PACKAGE, "foliobox.bin"));
    StartViewer();
    EXPECT_EQ(OpenedPage(), "foliobox.bin#zip:main.htm");

    std::vector<wxString> pages;
    {
        wxFFileInputStream file("foliobox.bin");
        wxZipInputStream zip(file);
        while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()})
            if (entry->GetName().EndsWith(".htm"))
                pages.push_back("foliobox.bin#zip:" + entry->GetName(wxPATH_UNIX));
    }
    ASSERT_GE(pages.size(), 3u);

    for (const wxString& page : pages)
    {
        SCOPED_TRACE(page);
        View()->LoadPage(page);
        ASSERT_EQ(OpenedPage(), page);
        EXPECT_NE(Title(), "Foliobox : " + page.AfterLast('/').AfterLast(':'))
            << "the page has no title";
        const std::vector<wxString> links = PageLinks(View());
        EXPECT_FALSE(links.empty()) << "every page of the guide leads on";
        for (const wxString& link : links)
        {
            SCOPED_TRACE(link);
            m_log->Clear();
            View()->LoadPage(link);
            EXPECT_TRUE(m_log->Messages().empty()) << m_log->Messages().front().text;
            View()->LoadPage(page);
        }
    }
    EXPECT_TRUE(m_log->Messages().empty()) << m_log->Messages().front().text;
}
