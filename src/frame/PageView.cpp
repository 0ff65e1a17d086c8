// The view's own input (finding, copying, zooming, paging, history and links
// from the keyboard) and loading a page without the working-directory error
// of the view's fallback.

#include "frame/PageView.h"

#include "frame/CommandIds.h"
#include "frame/PageExtent.h"
#include "frame/PageMenu.h"
#include "frame/SelectionText.h"
#include "package/EntryType.h"
#include "page/LinkTargets.h"
#include "page/TypeParser.h"
#include "platform/Platform.h"

#include <wx/clipbrd.h>
#include <wx/dcclient.h>
#include <wx/log.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <vector>

namespace
{
// While it lives, passes every log message on to the log target that was
// active before it, except the working-directory error. The view never needs
// the working directory changed (it reads pages through the file system), so
// that error only ever comes from the fallback's look at the false drive.
// Not the toolkit's wxLogChain, which flushes the target it passes to when it
// goes: the errors of a page's load would be shown at once, inside the load,
// rather than by the viewer's log once the event loop runs.
class WorkingDirectoryErrorFilter : public wxLog
{
public:
    WorkingDirectoryErrorFilter() : m_next(wxLog::GetActiveTarget())
    {
        wxLog::SetActiveTarget(this);
    }

    ~WorkingDirectoryErrorFilter() override { wxLog::SetActiveTarget(m_next); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override
    {
        if (info.func && std::strcmp(info.func, "wxSetWorkingDirectory") == 0)
            return;
        if (m_next)
            m_next->LogRecord(level, msg, info);
    }

private:
    wxLog* m_next;
};

// A link of the page: its words (or pictures), from the first to the last.
struct PageLink
{
    const wxHtmlCell* first;
    const wxHtmlCell* last;
};

bool SameLink(const wxHtmlLinkInfo& a, const wxHtmlLinkInfo& b)
{
    return a.GetHref() == b.GetHref() && a.GetTarget() == b.GetTarget();
}

std::vector<PageLink> LinksOf(const wxHtmlContainerCell* page)
{
    std::vector<PageLink> links;
    if (!page)
        return links;
    const wxHtmlLinkInfo* open = nullptr;
    for (wxHtmlTerminalCellsInterator cell(page->GetFirstTerminal(), page->GetLastTerminal()); cell;
         ++cell)
    {
        // Font and colour changes inside a link leave it whole.
        if (cell->IsFormattingCell())
            continue;
        const wxHtmlLinkInfo* link = cell->GetLink();
        if (link && open && SameLink(*link, *open))
            links.back().last = *cell;
        else if (link)
            links.push_back({*cell, *cell});
        open = link;
    }
    return links;
}

wxRect CellArea(const wxHtmlCell* cell)
{
    return wxRect(cell->GetAbsPos(), wxSize(cell->GetWidth(), cell->GetHeight()));
}

// The link that Tab goes to from a match in the word cell: the first that
// starts after it (or, backwards, the last that ends before it), round the
// ends of the page.
std::size_t LinkFrom(const wxHtmlContainerCell* page, const std::vector<PageLink>& links,
                     const wxHtmlCell* word, bool forward)
{
    // Links are in the order of the page's cells: those begun by the word.
    std::size_t begun = 0;
    bool inLink = false;
    for (wxHtmlTerminalCellsInterator cell(page->GetFirstTerminal(), page->GetLastTerminal()); cell;
         ++cell)
    {
        if (begun < links.size() && *cell == links[begun].first)
            ++begun;
        if (*cell == word)
        {
            inLink = word->GetLink() != nullptr;
            break;
        }
    }
    const std::size_t count = links.size();
    if (forward)
        return begun % count;
    // Back past the link that holds the match, to the one before it.
    const std::size_t back = inLink && begun > 0 ? 2 : 1;
    return (begun + 2 * count - back) % count;
}

void PutOnClipboard(const wxString& text, bool primary)
{
    wxTheClipboard->UsePrimarySelection(primary);
    if (wxTheClipboard->Open())
    {
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
    wxTheClipboard->UsePrimarySelection(false);
}

// How soon after a double-click the toolkit's view takes a click for a third,
// which selects the line.
constexpr long tripleClickMs = 200;

}

wxBEGIN_EVENT_TABLE(PageView, KeepingHtmlWindow)
    EVT_KEY_DOWN(PageView::OnKeyDown)
    EVT_KEY_UP(PageView::OnKeyUp)
    EVT_CHAR(PageView::OnChar)
    EVT_MOUSEWHEEL(PageView::OnMouseWheel)
    EVT_MOUSE_AUX1_DOWN(PageView::OnBackButton)
    EVT_MOUSE_AUX2_DOWN(PageView::OnForwardButton)
    // A second click soon after the first is a step of its own.
    EVT_MOUSE_AUX1_DCLICK(PageView::OnBackButton)
    EVT_MOUSE_AUX2_DCLICK(PageView::OnForwardButton)
    EVT_SIZE(PageView::OnSize)
    EVT_PAINT(PageView::OnPaint)
    EVT_LEFT_DOWN(PageView::OnMouseDown)
    EVT_LEFT_UP(PageView::OnMouseUp)
    EVT_LEFT_DCLICK(PageView::OnDoubleClick)
    EVT_MENU(wxID_COPY, PageView::OnCopy)
    EVT_MENU(wxID_SELECTALL, PageView::OnSelectAll)
wxEND_EVENT_TABLE()

wxHtmlOpeningStatus PageView::OnOpeningURL(wxHtmlURLType type, const wxString& url,
                                           wxString* redirect) const
{
    if (type == wxHTML_URL_IMAGE && EntryType::NamesPage(url))
        return wxHTML_BLOCK;
    return KeepingHtmlWindow::OnOpeningURL(type, url, redirect);
}

bool PageView::LoadPage(const wxString& location)
{
    // The text read off the page's cells is kept with them.
    if (m_text && m_textOf == GetInternalRepresentation())
        KeepShownText(std::move(m_text));
    ForgetCells();
    WorkingDirectoryErrorFilter filter;
    const bool loaded = KeepingHtmlWindow::LoadPage(location);
    m_text = TakeShownText();
    if (m_text)
        m_textOf = GetInternalRepresentation();
    FitScrolledWidth();
    // A link to "#" alone leads to the page's top, as in a browser; the view
    // scrolls to the first word after an anchor, below the page's margin.
    if (loaded && GetOpenedAnchor() == topAnchorName)
        Scroll(-1, 0);
    return loaded;
}

void PageView::ForgetCells()
{
    m_text.reset();
    m_textOf = nullptr;
    m_matchStart = m_findFrom = std::wstring::npos;
    m_marks.Clear();
    m_linkFirst = m_linkLast = nullptr;
}

const PageText& PageView::Text()
{
    if (!m_text || m_textOf != GetInternalRepresentation())
    {
        m_text = std::make_unique<PageText>(GetInternalRepresentation());
        m_textOf = GetInternalRepresentation();
    }
    return *m_text;
}

void PageView::SetSelection(wxHtmlSelection* selection)
{
    delete m_selection;
    m_selection = selection;
    Refresh();
}

void PageView::ScrollIntoView(const wxRect& area)
{
    int unitX = 0, unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    const wxPoint viewStart = CalcUnscrolledPosition(wxPoint(0, 0));
    const wxSize client = GetClientSize();
    int x = -1, y = -1;
    // Brought to a third of the way down (or across), where the eye finds it
    // with some of what comes before it.
    if (unitY > 0 && (area.GetTop() < viewStart.y || area.GetBottom() >= viewStart.y + client.y))
        y = std::max(0, area.GetTop() - client.y / 3) / unitY;
    if (unitX > 0 && (area.GetLeft() < viewStart.x || area.GetRight() >= viewStart.x + client.x))
        x = std::max(0, area.GetLeft() - client.x / 3) / unitX;
    if (x != -1 || y != -1)
        Scroll(x, y);
}

PageView::FindResult PageView::Find(const wxString& text, FindStep step)
{
    const PageText& page = Text();
    m_findText = text.ToStdWstring();
    const bool shown = m_matchStart != std::wstring::npos;
    m_marks.Search(page, m_findText);
    m_matchStart = std::wstring::npos;
    m_linkFirst = m_linkLast = nullptr;
    if (m_marks.Empty())
    {
        SetSelection(nullptr);
        return FindResult::NotFound;
    }

    // A new search starts where the reader is looking.
    const std::size_t here = m_findFrom != std::wstring::npos
                                 ? m_findFrom
                                 : page.FirstOffsetFrom(CalcUnscrolledPosition(wxPoint(0, 0)).y);
    const std::size_t count = m_marks.Count();
    std::size_t index = 0;
    bool wrapped = false;
    if (step == FindStep::Previous)
    {
        const std::size_t after = m_marks.FirstFrom(here);
        wrapped = after == 0;
        index = wrapped ? count - 1 : after - 1;
    }
    else
    {
        const bool past = step == FindStep::Next && shown;
        index = m_marks.FirstFrom(past ? here + 1 : here);
        wrapped = index == count;
        if (wrapped)
            index = 0;
    }
    m_marks.SetCurrent(index);
    std::tie(m_matchStart, m_matchEnd) = m_marks.Match(index);
    m_findFrom = m_matchStart;
    wxClientDC dc(this);
    SetSelection(page.Select(m_matchStart, m_matchEnd, dc));
    ScrollIntoView(
        CellArea(page.WordAt(m_matchStart)).Union(CellArea(page.WordAt(m_matchEnd - 1))));
    return wrapped ? FindResult::WrappedRound : FindResult::Found;
}

std::size_t PageView::MatchNumber() const
{
    return m_marks.Current() == FindMarks::none ? 0 : m_marks.Current() + 1;
}

void PageView::ClearFindMarks()
{
    if (m_marks.Empty())
        return;
    m_marks.Clear();
    Refresh();
}

void PageView::OnPaint(wxPaintEvent& event)
{
    KeepingHtmlWindow::OnPaint(event);
    if (m_marks.Empty() || !m_text || m_textOf != GetInternalRepresentation())
        return;
    // The same paint's DC, on both platforms: the marks go over the page just
    // drawn, in the part of it being drawn.
    wxPaintDC dc(this);
    PrepareDC(dc);
    const wxRect area = GetUpdateRegion().GetBox();
    m_marks.Draw(dc, wxRect(CalcUnscrolledPosition(area.GetTopLeft()), area.GetSize()));
}

PageView::PageView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                   long style, const wxString& name)
{
    // The toolkit's view makes its parser itself and offers no other way
    // to give it another: the one it made is replaced, as it set it up,
    // before the window is created and parses its first, empty page.
    delete m_Parser;
    m_Parser = new TypeParser(this);
    m_Parser->SetFS(m_FS);
    Create(parent, id, pos, size, style, name);
    PushEventHandler(new PageMenu(this));
}

PageView::~PageView()
{
    PopEventHandler(true);
    // The toolkit frees what its clipboard holds when the program ends, but
    // not what the primary selection holds: the view's copy goes with it.
    if (Platform::HasPrimarySelection())
    {
        wxTheClipboard->UsePrimarySelection(true);
        wxTheClipboard->Clear();
        wxTheClipboard->UsePrimarySelection(false);
    }
}

void PageView::Zoom(int steps)
{
    ShowZoomStep(std::clamp(m_zoomStep + steps, smallestZoomStep, largestZoomStep));
}

void PageView::ResetZoom()
{
    ShowZoomStep(0);
}

void PageView::ShowZoomStep(int step)
{
    const int percent = ZoomSteps::Percent(step);
    // Also at either end, where the size stays, so that the reader sees why.
    m_zoomNotice.Show(GetRelatedFrame(), wxString::Format("Zoom : %d%%", percent));
    if (step == m_zoomStep)
        return;
    // The page is laid out afresh; the reader stays as far down it as before.
    const int height = GetVirtualSize().y;
    const double down = height > 0 ? double(CalcUnscrolledPosition(wxPoint(0, 0)).y) / height : 0;
    m_zoomStep = step;
    ForgetCells();
    ForgetLayouts();
    static_cast<TypeParser*>(m_Parser)->SetZoom(percent / 100.0);
    // The toolkit's own faces and sizes, which the parser draws zoomed: set
    // again, they lay the page out afresh.
    SetFonts(wxEmptyString, wxEmptyString, nullptr);
    FitScrolledWidth();
    int unitX = 0, unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    if (unitY > 0)
        Scroll(-1, static_cast<int>(down * GetVirtualSize().y) / unitY);
}

void PageView::FitScrolledWidth()
{
    const wxHtmlContainerCell* page = GetInternalRepresentation();
    const int extent = PageExtent(page);
    if (page && extent > GetVirtualSize().x)
        SetVirtualSize(extent, page->GetHeight());
}

bool PageView::FocusLink(bool forward)
{
    const std::vector<PageLink> links = LinksOf(GetInternalRepresentation());
    if (links.empty())
        return false;
    const auto focused = std::find_if(links.begin(), links.end(), [this](const PageLink& link) {
        return link.first == m_linkFirst && link.last == m_linkLast;
    });
    std::size_t next = 0;
    if (focused == links.end() && m_matchStart != std::wstring::npos && m_text)
        next = LinkFrom(GetInternalRepresentation(), links, m_text->WordAt(m_matchStart), forward);
    else if (focused != links.end())
    {
        const std::size_t at = static_cast<std::size_t>(focused - links.begin());
        next = forward ? (at + 1) % links.size() : (at + links.size() - 1) % links.size();
    }
    else
    {
        // The first link from the top of the view down, or from its bottom up.
        const wxPoint viewStart = CalcUnscrolledPosition(wxPoint(0, 0));
        const int viewEnd = viewStart.y + GetClientSize().y;
        if (forward)
        {
            while (next + 1 < links.size() && links[next].first->GetAbsPos().y < viewStart.y)
                ++next;
        }
        else
        {
            next = links.size() - 1;
            while (next > 0 && CellArea(links[next].last).GetBottom() >= viewEnd)
                --next;
        }
    }
    m_linkFirst = links[next].first;
    m_linkLast = links[next].last;
    m_matchStart = m_findFrom = std::wstring::npos;
    m_marks.SetCurrent(FindMarks::none);
    auto* selection = new wxHtmlSelection;
    selection->Set(m_linkFirst, m_linkLast);
    SetSelection(selection);
    ScrollIntoView(CellArea(m_linkFirst).Union(CellArea(m_linkLast)));
    return true;
}

wxRect PageView::FocusedLinkArea() const
{
    return m_linkFirst ? CellArea(m_linkFirst) : wxRect();
}

wxString PageView::FocusedLink() const
{
    const wxHtmlLinkInfo* link = m_linkFirst ? m_linkFirst->GetLink() : nullptr;
    return link ? link->GetHref() : wxString();
}

void PageView::FollowFocusedLink()
{
    // A match inside a link holds the focus as the link would.
    const wxHtmlCell* matched =
        m_matchStart != std::wstring::npos && m_text ? m_text->WordAt(m_matchStart) : nullptr;
    if (!m_linkFirst && matched && matched->GetLink() && m_selection)
    {
        wxHtmlLinkInfo link(*matched->GetLink());
        link.SetHtmlCell(matched);
        OnLinkClicked(link);
        return;
    }
    // The focus is what the selection shows; once the reader selects
    // something else, Enter follows nothing.
    if (!m_linkFirst || !m_selection || m_selection->GetFromCell() != m_linkFirst ||
        m_selection->GetToCell() != m_linkLast)
        return;
    wxHtmlLinkInfo link(*m_linkFirst->GetLink());
    link.SetHtmlCell(m_linkFirst);
    OnLinkClicked(link);
}

void PageView::SendCommand(int id, int value)
{
    // Command events go up to the main window, as the menu's do.
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(this);
    command.SetInt(value);
    ProcessWindowEvent(command);
}

void PageView::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    const bool plain = modifiers == wxMOD_NONE;
    const bool shifted = modifiers == wxMOD_SHIFT;
    // Plus and minus are typed with Shift on some keyboards.
    const bool control = modifiers == wxMOD_CONTROL || modifiers == (wxMOD_CONTROL | wxMOD_SHIFT);

    if (control && (key == '+' || key == '=' || key == WXK_ADD || key == WXK_NUMPAD_ADD))
        Zoom(1);
    else if (control && (key == '-' || key == WXK_SUBTRACT || key == WXK_NUMPAD_SUBTRACT))
        Zoom(-1);
    else if (control && (key == '0' || key == WXK_NUMPAD0))
        ResetZoom();
    // Copied when pressed, whichever key is let go first.
    else if (modifiers == wxMOD_CONTROL && (key == 'C' || key == WXK_INSERT))
        CopyAsText();
    else if (modifiers == wxMOD_ALT && key == WXK_LEFT)
        SendCommand(ID_MENU_BACK);
    else if (modifiers == wxMOD_ALT && key == WXK_RIGHT)
        SendCommand(ID_MENU_FORWARD);
    else if (key == WXK_SPACE && (plain || shifted))
    {
        int unitX = 0, unitY = 0;
        GetScrollPixelsPerUnit(&unitX, &unitY);
        if (unitY > 0)
        {
            // A screen less a line, so that the reader keeps their place.
            const int screen = std::max(1, GetClientSize().y / unitY - 1);
            int x = 0, y = 0;
            GetViewStart(&x, &y);
            Scroll(-1, std::max(0, y + (shifted ? -screen : screen)));
        }
    }
    else if (key == WXK_TAB && (plain || shifted))
        FocusLink(plain);
    else if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && plain)
        FollowFocusedLink();
    else if (key == WXK_F3 && (plain || shifted))
        SendCommand(wxID_FIND, shifted ? -1 : 1);
    else
        event.Skip();
}

void PageView::OnKeyUp(wxKeyEvent& event)
{
    // The toolkit's view copies when C is let go with Ctrl still down: the
    // copy was made when the keys went down.
    const int key = event.GetKeyCode();
    if (event.GetModifiers() == wxMOD_CONTROL && (key == 'C' || key == WXK_INSERT))
        return;
    event.Skip();
}

void PageView::OnChar(wxKeyEvent& event)
{
    // The character, so that it works whichever key types it.
    const int modifiers = event.GetModifiers() & ~wxMOD_SHIFT;
    if (event.GetUnicodeKey() == '/' && modifiers == wxMOD_NONE)
        SendCommand(wxID_FIND, 0);
    else
        event.Skip();
}

void PageView::OnMouseWheel(wxMouseEvent& event)
{
    if (!event.ControlDown() || event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL)
    {
        event.Skip();
        return;
    }
    // A notch of the wheel is a step; finer wheels add up to one.
    const int notch = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
    m_wheelRotation += event.GetWheelRotation();
    const int steps = m_wheelRotation / notch;
    m_wheelRotation -= steps * notch;
    if (steps != 0)
        Zoom(steps);
}

void PageView::OnBackButton(wxMouseEvent& WXUNUSED(event))
{
    SendCommand(ID_MENU_BACK);
}

void PageView::OnForwardButton(wxMouseEvent& WXUNUSED(event))
{
    SendCommand(ID_MENU_FORWARD);
}

void PageView::OnSize(wxSizeEvent& event)
{
    KeepingHtmlWindow::OnSize(event);
    FitScrolledWidth();
    SelectMatchAgain();
    // Handled: the toolkit's own handler has run.
    event.Skip(false);
}

void PageView::SelectMatchAgain()
{
    if (!m_text || m_textOf != GetInternalRepresentation())
        return;
    // The words moved: where they are is read again, with the same text.
    const bool marked = !m_marks.Empty();
    const std::size_t current = m_marks.Current();
    m_marks.Clear();
    m_text = std::make_unique<PageText>(GetInternalRepresentation());
    if (marked)
    {
        m_marks.Search(*m_text, m_findText);
        m_marks.SetCurrent(current < m_marks.Count() ? current : FindMarks::none);
    }
    // The toolkit widens a selection to whole words when the view changes
    // size (as it does when the find field opens or closes): the match is
    // selected again, exactly.
    if (m_matchStart != std::wstring::npos)
    {
        wxClientDC dc(this);
        SetSelection(m_text->Select(m_matchStart, m_matchEnd, dc));
    }
}

void PageView::OnMouseDown(wxMouseEvent& event)
{
    // A click sets the reader's place: the next find starts from the view,
    // and the keyboard's focus leaves the link.
    m_matchStart = m_findFrom = std::wstring::npos;
    if (m_marks.Current() != FindMarks::none)
    {
        m_marks.SetCurrent(FindMarks::none);
        Refresh();
    }
    m_linkFirst = m_linkLast = nullptr;
    // The toolkit's view starts a selection here (or, soon after a
    // double-click, selects the line and copies it in its own way).
    m_dragPos = CalcUnscrolledPosition(event.GetPosition());
    const wxHtmlContainerCell* page = GetInternalRepresentation();
    m_dragFromText = !page || page->FindCellByPos(m_dragPos.x, m_dragPos.y);
    m_dragStart = {nullptr, wxPoint()};
    m_dragPage = page;
    if (wxGetLocalTimeMillis() - m_lastDoubleClick <= tripleClickMs)
        CallAfter([this] {
            CopyAsText();
            CopyAsText(true);
        });
    event.Skip();
}

void PageView::OnMouseUp(wxMouseEvent& event)
{
    // The end of a drag, as the toolkit's view ends it, but with the
    // selection copied as a reader copies it; any other release is the
    // view's click.
    if (!m_makingSelection || !m_selection)
    {
        event.Skip();
        return;
    }
    ReleaseMouse();
    m_makingSelection = false;
    CopyAsText(true);
}

void PageView::OnDoubleClick(wxMouseEvent& event)
{
    wxClientDC dc(this);
    if (wxHtmlSelection* word = ReaderSelection::WordAt(
            GetInternalRepresentation(), CalcUnscrolledPosition(event.GetPosition()), dc))
    {
        SetSelection(word);
        CopyAsText(true);
    }
    // A click soon after selects the line, in the toolkit's view.
    m_lastDoubleClick = wxGetLocalTimeMillis();
}

void PageView::OnInternalIdle()
{
    KeepingHtmlWindow::OnInternalIdle();
    // Not once the page is laid out anew (zoomed) under the mouse.
    if (m_makingSelection && m_selection && !m_dragFromText &&
        m_dragPage == GetInternalRepresentation())
        KeepDragStart();
}

void PageView::KeepDragStart()
{
    // The toolkit's view sets the selection's start where the mouse went
    // down, with the cell it guessed for it: the word before, often the
    // heading's above a paragraph. The start is moved to the line's own.
    const bool startFirst = m_selection->GetFromPos() == m_dragPos;
    if (!startFirst && m_selection->GetToPos() != m_dragPos)
        return;
    if (!m_dragStart.cell)
        m_dragStart = ReaderSelection::DragStart(GetInternalRepresentation(), m_dragPos);
    if (!m_dragStart.cell)
        return;
    const wxHtmlCell* end = startFirst ? m_selection->GetToCell() : m_selection->GetFromCell();
    const wxPoint endPos = startFirst ? m_selection->GetToPos() : m_selection->GetFromPos();
    if (m_dragStart.cell == end || m_dragStart.cell->IsBefore(const_cast<wxHtmlCell*>(end)))
        m_selection->Set(m_dragStart.pos, m_dragStart.cell, endPos, end);
    else
        m_selection->Set(endPos, end, m_dragStart.pos, m_dragStart.cell);
    m_selection->ClearFromToCharacterPos();
    Refresh();
}

void PageView::CopyAsText(bool primary)
{
    if (!m_selection || (primary && !Platform::HasPrimarySelection()))
        return;
    // The selection's ends are cut at their characters once it is drawn.
    if (!m_selection->AreFromToCharacterPosSet())
        Update();
    PutOnClipboard(SelectionText::Of(*m_selection), primary);
}

wxString PageView::LinkAt(const wxPoint& pos) const
{
    const wxHtmlContainerCell* page = GetInternalRepresentation();
    const wxHtmlCell* cell = page ? page->FindCellByPos(pos.x, pos.y) : nullptr;
    if (!cell)
        return wxString();
    const wxPoint inCell = pos - cell->GetAbsPos();
    const wxHtmlLinkInfo* link = cell->GetLink(inCell.x, inCell.y);
    return link ? link->GetHref() : wxString();
}

void PageView::OnCopy(wxCommandEvent& WXUNUSED(event))
{
    CopyAsText();
}

void PageView::OnSelectAll(wxCommandEvent& WXUNUSED(event))
{
    m_matchStart = std::wstring::npos;
    m_linkFirst = m_linkLast = nullptr;
    SelectAll();
    CopyAsText(true);
}
