// A stand-in file for a page the view shows again from its kept layout.

#include "frame/KeptPageFSHandler.h"

#include <wx/datetime.h>
#include <wx/sstream.h>

namespace
{
const wxString protocol = "foliobox-kept";

// The page that the last stand-in names, and its number: a stand-in that is
// not the last one opens nothing.
wxString standInPage;
unsigned long standInNumber = 0;
}

void KeptPageFSHandler::Register()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    wxFileSystem::AddHandler(new KeptPageFSHandler);
}

wxString KeptPageFSHandler::StandIn(const wxString& pageLocation, const wxString& anchor)
{
    Register();
    standInPage = pageLocation;
    ++standInNumber;
    wxString location = protocol + ":" + wxString::Format("%lu", standInNumber);
    if (!anchor.empty())
        location += "#" + anchor;
    return location;
}

bool KeptPageFSHandler::IsStandIn(const wxString& location)
{
    return location.StartsWith(protocol + ":");
}

bool KeptPageFSHandler::CanOpen(const wxString& location)
{
    return GetProtocol(location) == protocol;
}

wxFSFile* KeptPageFSHandler::OpenFile(wxFileSystem& WXUNUSED(fs), const wxString& location)
{
    unsigned long number = 0;
    const wxString numberText = location.Mid(protocol.length() + 1).BeforeFirst('#');
    if (!numberText.ToULong(&number) || number != standInNumber || standInPage.empty())
        return nullptr;
    return new wxFSFile(new wxStringInputStream(wxString()), standInPage, "text/html",
                        GetAnchor(location), wxDateTime());
}
