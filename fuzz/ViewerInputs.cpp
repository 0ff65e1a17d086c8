// Hostile input through the viewer's own paths, without a window.

#include "ViewerInputs.h"

#include "ErrorCollector.h"
#include "package/DocumentReaders.h"
#include "package/EntryStream.h"
#include "package/EntryType.h"
#include "package/PackageFSHandler.h"
#include "package/PlainTextFilter.h"
#include "page/EntryNames.h"
#include "page/PageCharset.h"
#include "page/ViewMetrics.h"

#include <wx/arrstr.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/filesys.h>
#include <wx/gifdecod.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlfilt.h>
#include <wx/html/htmlpars.h>
#include <wx/html/winpars.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>

namespace
{
const wxString packageFile = "foliobox.bin";

// A central directory record takes 46 bytes at least: a handler that lists
// more entries than that lists some again.
constexpr std::size_t centralRecordSize = 46;
// Entries whose other spellings are tried too.
constexpr std::size_t spelledEntries = 3;

// The view is as large as the page path takes a view to be (ViewMetrics.h),
// the width that the viewer's pages are styled for.
constexpr int viewWidth = defaultViewWidth;

const char* const pageNames[] = {"page.htm", "page.html", "PAGE.HTM",
                                 "page.txt", "page",      "page.png"};
const char* const pictureNames[] = {
    "picture.png", "picture.jpg", "picture.jpeg", "picture.gif", "picture.GIF", "picture.bmp",
    "picture.ico", "picture.cur", "picture.ani",  "picture.tif", "picture.pcx", "picture.pnm",
    "picture.tga", "picture.xpm", "picture.svg",  "picture",
};

wxString Location(const wxString& entry)
{
    return packageFile + "#zip:" + entry;
}

void WriteFile(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}

// The input's first byte picks a name from the list; the rest is the content.
template <std::size_t count>
wxString ChosenName(const std::string& input, const char* const (&names)[count])
{
    return names[input.empty() ? 0 : static_cast<unsigned char>(input[0]) % count];
}

template <std::size_t count>
std::string InputFor(const wxString& name, const std::string& content,
                     const char* const (&names)[count])
{
    const auto found = std::find(std::begin(names), std::end(names), name);
    const auto index = found == std::end(names) ? 0 : found - std::begin(names);
    return static_cast<char>(index) + content;
}

std::string Content(const std::string& input)
{
    return input.empty() ? input : input.substr(1);
}

// A package of one stored entry, so that the bytes reach the entry's reader
// exactly as they are.
void WriteOneEntryPackage(const wxString& name, const std::string& content)
{
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory);
        zip.SetLevel(0);
        zip.PutNextEntry(name);
        zip.Write(content.data(), content.size());
        zip.Close();
    }
    std::string bytes(memory.GetSize(), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    WriteFile(packageFile, bytes);
}

// The program's filter for plain text.
const wxHtmlFilter& PlainText()
{
    static const PlainTextFilter filter;
    return filter;
}

// One of the toolkit's filters that it keeps to itself (for HTML and for
// pictures), made by the name under which the toolkit registers its class.
const wxHtmlFilter& ToolkitFilter(const char* className)
{
    static std::map<std::string, std::unique_ptr<wxHtmlFilter>> filters;
    std::unique_ptr<wxHtmlFilter>& filter = filters[className];
    if (!filter)
        filter.reset(dynamic_cast<wxHtmlFilter*>(wxCreateDynamicObject(className)));
    if (!filter)
    {
        std::fprintf(stderr, "the toolkit has no filter %s\n", className);
        std::abort();
    }
    return *filter;
}

// The page text that the view makes of an opened entry. A page comes
// prepared by the program's handler, in UTF-8 that a META at its start
// declares, which is how the toolkit's HTML filter then reads it; whether it
// was UTF-8 and said so goes to preparedInUtf8.
wxString ReadAsView(wxFSFile& file, bool* preparedInUtf8 = nullptr)
{
    if (preparedInUtf8 && file.GetMimeType().StartsWith("text/html"))
    {
        const auto* entry = dynamic_cast<const EntryStream*>(file.GetStream());
        const std::string_view markup = entry ? entry->Content() : std::string_view();
        const wxString text = wxString::FromUTF8(markup.data(), markup.size());
        *preparedInUtf8 = entry && (markup.empty() || !text.empty()) &&
                          wxHtmlParser::ExtractCharsetInformation(text).IsSameAs("UTF-8", false);
    }
    // The view's filters in the order in which it tries them: the toolkit's
    // for HTML and pictures, then the program's for plain text; when the
    // first that can read the entry gives nothing, its default filter.
    const wxHtmlFilter* const filters[] = {&ToolkitFilter("wxHtmlFilterHTML"),
                                           &ToolkitFilter("wxHtmlFilterImage"), &PlainText()};
    for (const wxHtmlFilter* filter : filters)
        if (filter->CanRead(file))
        {
            const wxString text = filter->ReadFile(file);
            if (!text.empty())
                return text;
            break;
        }
    return wxHtmlFilterPlainText().ReadFile(file);
}

EntryOutcome OpenAndRead(wxFileSystem& fileSystem, ErrorCollector& log, const wxString& location)
{
    std::unique_ptr<wxFSFile> file(fileSystem.OpenFile(location));
    if (file)
        ReadAsView(*file);
    return {location, file != nullptr, log.Take()};
}

// The entries that the package's central directory lists, by the names the
// archive handler looks them up by, up to as many as the package can hold:
// a damaged directory can make the ZIP reader list the same ones forever.
std::vector<wxString> Catalogue(const std::string& packageBytes)
{
    const std::size_t maxEntries = packageBytes.size() / centralRecordSize + 1;
    wxMemoryInputStream package(packageBytes.data(), packageBytes.size());
    wxZipInputStream zip(package);
    std::vector<wxString> entries;
    std::size_t listed = 0;
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()})
    {
        if (++listed > maxEntries)
            break;
        if (!entry->IsDir())
            entries.push_back(entry->GetName(wxPATH_UNIX));
    }
    return entries;
}

// Other spellings that a link or picture source may use for the same entry.
std::vector<wxString> OtherSpellings(const wxString& entry)
{
    return {"./" + entry,  "nowhere/../" + entry, entry + "#anchor",
            entry.Upper(), entry + "/",           "/" + entry};
}

// The view's parser, which refuses a picture that names a page at once, as
// the view does (PageView::OnOpeningURL).
class ViewParser : public wxHtmlWinParser
{
public:
    wxFSFile* OpenURL(wxHtmlURLType type, const wxString& url) const override
    {
        if (type == wxHTML_URL_IMAGE && EntryType::NamesPage(url))
            return nullptr;
        return wxHtmlWinParser::OpenURL(type, url);
    }
};

// Parses the opened page with the view's parser and tag handlers, lays it
// out as wide as the view and draws its first screen, as the view shows a
// page; whether there was a page to lay out.
bool LayOut(wxFSFile& file, wxFileSystem& fileSystem, PageOutcome& outcome)
{
    const wxString source = ReadAsView(file, &outcome.preparedInUtf8);
    // The page's pictures and links are looked up beside it, as in the view.
    fileSystem.ChangePathTo(file.GetLocation());

    wxBitmap canvas(viewWidth, viewHeight);
    wxMemoryDC dc(canvas);
    ViewParser parser;
    parser.SetDC(&dc);
    parser.SetFS(&fileSystem);
    std::unique_ptr<wxHtmlContainerCell> page(
        static_cast<wxHtmlContainerCell*>(parser.Parse(source)));
    if (!page)
        return false;
    page->SetIndent(10, wxHTML_INDENT_ALL, wxHTML_UNITS_PIXELS);
    page->Layout(viewWidth);
    wxHtmlRenderingInfo rendering;
    page->Draw(dc, 0, 0, 0, viewHeight, rendering);
    outcome.width = page->GetWidth();
    outcome.height = page->GetHeight();
    return true;
}

// Writes the input as a package of one entry, named by its first byte from the
// list, and opens that entry as the view does.
template <std::size_t count>
std::unique_ptr<wxFSFile> OpenOneEntry(const std::string& input, const char* const (&names)[count],
                                       wxFileSystem& fileSystem)
{
    RegisterDocumentReaders(DocumentReader::View);
    const wxString name = ChosenName(input, names);
    WriteOneEntryPackage(name, Content(input));
    return std::unique_ptr<wxFSFile>(fileSystem.OpenFile(Location(name)));
}
}

bool Addressable(const wxString& location)
{
    return WhyUnlocatable(EntryNameOfLocation(location)).empty();
}

PackageOutcome OpenPackageAsViewer(const std::string& packageBytes)
{
    RegisterDocumentReaders(DocumentReader::View);
    WriteFile(packageFile, packageBytes);

    ErrorCollector log;
    wxFileSystem fileSystem;
    PackageOutcome outcome;
    OpenAndRead(fileSystem, log, Location("main.htm"));
    const std::vector<wxString> entries = Catalogue(packageBytes);
    log.Take();
    for (const wxString& entry : entries)
        outcome.catalogue.push_back(OpenAndRead(fileSystem, log, Location(entry)));
    for (std::size_t i = 0; i < std::min(entries.size(), spelledEntries); ++i)
        for (const wxString& spelling : OtherSpellings(entries[i]))
            OpenAndRead(fileSystem, log, Location(spelling));
    return outcome;
}

PageOutcome ParsePageAsViewer(const std::string& input)
{
    ErrorCollector log;
    wxFileSystem fileSystem;
    PageOutcome outcome;
    const std::unique_ptr<wxFSFile> file = OpenOneEntry(input, pageNames, fileSystem);
    if (file)
        outcome.shown = LayOut(*file, fileSystem, outcome);
    outcome.errors = log.Take();
    outcome.warnings = log.TakeWarnings();
    return outcome;
}

std::string PageInput(const wxString& name, const std::string& content)
{
    return InputFor(name, content, pageNames);
}

std::string PictureInput(const wxString& name, const std::string& content)
{
    return InputFor(name, content, pictureNames);
}

PictureOutcome DecodePictureAsViewer(const std::string& input)
{
    PictureOutcome outcome;
    ErrorCollector log;
    wxFileSystem fileSystem;
    const std::unique_ptr<wxFSFile> file = OpenOneEntry(input, pictureNames, fileSystem);
    if (!file)
    {
        outcome.errors = log.Take();
        return outcome;
    }
    wxInputStream& stream = *file->GetStream();
    // The view plays a picture named *.gif as an animation, and reads it as
    // any other picture, from where the animation decoder stopped, when that
    // decoder refuses it.
    const wxString location = file->GetLocation();
    wxImage image;
    bool played = false;
    if (location.Matches("*.gif") || location.Matches("*.GIF"))
    {
        wxGIFDecoder animation;
        if (animation.LoadGIF(stream) == wxGIF_OK)
        {
            played = true;
            for (unsigned frame = 0; frame < animation.GetFrameCount(); ++frame)
            {
                wxImage shown;
                if (animation.ConvertToImage(frame, &shown))
                    const wxBitmap bitmap(shown);
                if (frame == 0)
                    image = shown;
            }
        }
    }
    if (!played)
    {
        image.LoadFile(stream, wxBITMAP_TYPE_ANY);
        if (image.IsOk())
            const wxBitmap shown(image);
    }
    outcome.shown = image.IsOk();
    outcome.width = image.IsOk() ? image.GetWidth() : 0;
    outcome.height = image.IsOk() ? image.GetHeight() : 0;
    outcome.errors = log.Take();
    return outcome;
}
