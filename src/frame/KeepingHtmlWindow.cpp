// Keeping the pages the view leaves, and showing one of them again.

#include "frame/KeepingHtmlWindow.h"

#include "frame/KeptPageFSHandler.h"
#include "pictures/PagePictures.h"

#include <utility>

namespace
{
// Splits the anchor off a location as the file system's handlers do: after
// the last "#" that no ":" or "/" follows.
wxString WithoutAnchor(const wxString& location, wxString* anchor)
{
    for (std::size_t i = location.length(); i-- > 0;)
    {
        const wxUniChar c = location[i];
        if (c == '#')
        {
            *anchor = location.Mid(i + 1);
            return location.Left(i);
        }
        if (c == '/' || c == '\\' || c == ':')
            break;
    }
    anchor->clear();
    return location;
}

// Whether the file system tries location beside the page shown first: when
// a "/", ":" or "#" comes first in it, ":" marks it as absolute.
bool TriedBesideFirst(const wxString& location)
{
    for (const wxUniChar c : location)
        if (c == '/' || c == '\\' || c == ':' || c == '#')
            return c != ':';
    return true;
}
}

KeepingHtmlWindow::KeepingHtmlWindow()
{
    Bind(wxEVT_DPI_CHANGED, &KeepingHtmlWindow::OnDPIChanged, this);
}

wxString KeepingHtmlWindow::KeptLocationOf(const wxString& location) const
{
    wxString anchor;
    const wxString page = WithoutAnchor(location, &anchor);
    // The file system opens a location beside the page shown when it can,
    // and as it is otherwise: a kept page is what it would open only when
    // it names one there, or as it is when it is nowhere beside it.
    const wxString beside = m_FS->GetPath() + page;
    if (TriedBesideFirst(page) && !m_FS->GetPath().empty() && m_kept.Holds(beside))
        return beside;
    return m_kept.Holds(page) ? page : wxString();
}

bool KeepingHtmlWindow::LoadPage(const wxString& location)
{
    m_arriving = KeptLocationOf(location);
    WithoutAnchor(location, &m_arrivingAnchor);
    const bool loaded = wxHtmlWindow::LoadPage(location);
    m_arriving.clear();
    // The page shown is never also kept: a page opened again replaces it.
    if (!GetOpenedPage().empty())
        m_shownLocation = GetOpenedPage();
    m_kept.Drop(m_shownLocation);
    return loaded;
}

wxHtmlOpeningStatus KeepingHtmlWindow::OnOpeningURL(wxHtmlURLType type, const wxString& url,
                                                    wxString* redirect) const
{
    if (type == wxHTML_URL_PAGE && !m_arriving.empty() && !KeptPageFSHandler::IsStandIn(url))
    {
        *redirect = KeptPageFSHandler::StandIn(m_arriving, m_arrivingAnchor);
        return wxHTML_REDIRECT;
    }
    return wxHTML_OPEN;
}

bool KeepingHtmlWindow::SetPage(const wxString& source)
{
    // The page shown again is taken out first, so that keeping the one
    // left drops none of the others.
    KeptPages::Page arriving = m_arriving.empty() ? KeptPages::Page() : m_kept.Take(m_arriving);
    KeepShownPage();
    // Until the load under way names the page, if it is one.
    m_shownLocation.clear();
    if (arriving.cells)
    {
        ShowKept(std::move(arriving));
        return true;
    }
    m_shownSource.clear();
    m_shownText.reset();
    m_backgroundImage = wxBitmapBundle();
    // The view decodes the page's pictures while it parses it.
    const std::uint64_t picturesBefore = PagePictures::TakenByAllPages();
    const bool shown = wxHtmlWindow::SetPage(source);
    m_shownPicturePixels = PagePictures::TakenByAllPages() - picturesBefore;
    return shown;
}

void KeepingHtmlWindow::KeepShownPage()
{
    if (m_shownLocation.empty() || !m_Cell)
        return;
    KeptPages::Page page;
    page.location = m_shownLocation;
    page.cells.reset(m_Cell);
    // The toolkit deletes no cells it no longer has.
    m_Cell = nullptr;
    page.title = m_OpenedPageTitle;
    if (!m_shownSource.empty())
        page.source = std::move(m_shownSource);
    else if (const wxString* source = m_Parser->GetSource())
        page.source = *source;
    page.background = GetBackgroundColour();
    page.backgroundImage = m_backgroundImage;
    page.picturePixels = m_shownPicturePixels;
    page.viewSize = GetSize();
    page.text = std::move(m_shownText);
    m_kept.Keep(std::move(page));
}

void KeepingHtmlWindow::ShowKept(KeptPages::Page page)
{
    // What the toolkit forgets of a page when it shows another: the
    // selection, one being made (which points into the cells left), and the
    // page's location, anchor and title, which the load under way sets.
    wxDELETE(m_selection);
    if (m_makingSelection)
    {
        m_makingSelection = false;
        StopAutoScrolling();
        if (HasCapture())
            ReleaseMouse();
    }
    m_OpenedPage.clear();
    m_OpenedAnchor.clear();
    m_OpenedPageTitle.clear();
    delete m_Cell;
    m_Cell = page.cells.release();
    SetBackgroundColour(page.background);
    SetBackgroundImage(page.backgroundImage);
    m_backgroundImage = page.backgroundImage;
    m_shownPicturePixels = page.picturePixels;
    m_shownSource = std::move(page.source);
    m_shownText = std::move(page.text);
    // As the page's TITLE did when it was parsed; a page without one gets
    // the name the toolkit gave it then.
    if (!page.title.empty())
        OnSetTitle(page.title);
    // The layout holds while the view keeps the size it had: the scroll
    // bars it then had come back with the page's size. Otherwise the cells
    // are laid out again, at the new width.
    if (GetSize() == page.viewSize)
        SetVirtualSize(m_Cell->GetWidth(), m_Cell->GetHeight());
    else
        CreateLayout();
    Refresh();
}

void KeepingHtmlWindow::SetHTMLBackgroundImage(const wxBitmapBundle& image)
{
    m_backgroundImage = image;
    wxHtmlWindow::SetHTMLBackgroundImage(image);
}

void KeepingHtmlWindow::KeepShownText(std::unique_ptr<PageText> text)
{
    m_shownText = std::move(text);
}

std::unique_ptr<PageText> KeepingHtmlWindow::TakeShownText()
{
    return std::move(m_shownText);
}

void KeepingHtmlWindow::ForgetLayouts()
{
    m_kept.Clear();
    m_shownText.reset();
    if (!m_shownSource.empty())
    {
        m_Parser->SetSource(m_shownSource);
        m_shownSource.clear();
    }
}

void KeepingHtmlWindow::OnDPIChanged(wxDPIChangedEvent& event)
{
    ForgetLayouts();
    // The toolkit's view parses the page again.
    event.Skip();
}
