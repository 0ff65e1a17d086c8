// The sample document that the build packs: every page opens without an
// error, every link on it leads somewhere real, and every picture on it
// opens and decodes.

#include "support/PageCells.h"
#include "support/PagePictures.h"
#include "support/ViewerTest.h"

#include <wx/filefn.h>
#include <wx/filesys.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>
#include <vector>

class SampleDocumentTest : public ViewerTest
{
protected:
    // A picture that can't be opened shows as the toolkit's missing-image
    // symbol, silently: each is opened and decoded here as the view would,
    // from the page's folder.
    void ExpectPicturesShow(const wxString& page)
    {
        wxFileSystem fs;
        std::unique_ptr<wxFSFile> file(fs.OpenFile(page));
        ASSERT_TRUE(file);
        wxString html;
        wxStringOutputStream text(&html, wxConvUTF8);
        file->GetStream()->Read(text);
        fs.ChangePathTo(page);
        for (const wxString& picture : PicturesOf(html))
        {
            SCOPED_TRACE(picture);
            std::unique_ptr<wxFSFile> pictureFile(fs.OpenFile(picture));
            ASSERT_TRUE(pictureFile) << "the picture can't be opened";
            EXPECT_TRUE(wxImage(*pictureFile->GetStream()).IsOk()) << "the picture doesn't decode";
        }
    }
};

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
        ExpectPicturesShow(page);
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
