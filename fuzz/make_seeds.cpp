// Writes the fuzz targets' first inputs: the sample document and the corpus
// of damaged archives as packages, the sample's pages, small real pages of
// documentation sets (seeds/page) and small pages of each feature as pages,
// and small pictures of every type that the view decodes, encoded by the
// toolkit itself, as pictures.
//
//     make_seeds OUTPUT SAMPLE_FOLDER SAMPLE_PACKAGE [CORPUS_FOLDER]
//
// writes OUTPUT/package, OUTPUT/page and OUTPUT/picture.

#include "HeadlessToolkit.h"
#include "ViewerInputs.h"
#include "package/DocumentReaders.h"

#include <wx/anidecod.h>
#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/mstream.h>
#include <wx/quantize.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Packages larger than this would make every run of the package target as
// slow as the largest one; the tests open those.
constexpr std::uintmax_t maxSeedPackage = 64 * 1024;

// Marked noreturn because it ends the process, so a caller such as Encoded needs no return after
// it and can never hand on a half-written picture.
[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "make_seeds: %s\n", why.c_str());
    std::exit(EXIT_FAILURE);
}

// Opened in binary mode so that no byte is translated on the way in. A file that can't be opened
// gives an empty string, not an error.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes the folder with its parents when it is missing, and leaves one that exists alone. A seed
// of the same name is replaced, so names have to differ within a folder; the "sample-" and "real-"
// prefixes keep the two sources of pages apart.
void WriteSeed(const fs::path& folder, const std::string& name, const std::string& bytes)
{
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

// Pairs of a seed's file name and its markup. The name is for the output folder alone: main passes
// each page as page.htm, which is why markup that refers to page.htm refers to itself. The markup
// is a plain C string and ends at its first zero byte, so a page with zeros in it can't stand
// here.
const std::pair<const char*, const char*> pages[] = {
    {"charset-declared.htm",
     "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">"
     "<title>Declared</title></head><body><p>\xB1\xE6\xEA</p></body></html>"},
    {"charset-unknown.htm",
     "<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=x-unheard-of\">"
     "</head><body>\x80\x81\x9F</body></html>"},
    {"utf8-bom.htm", "\xEF\xBB\xBF<html><body><h1>\xC3\xA9t\xC3\xA9</h1></body></html>"},
    {"windows-1252.htm", "<html><body>\x80 \x85 \x8D \x93quoted\x94 \x9F</body></html>"},
    {"tables.htm",
     "<table border=1 cellpadding=2 width=50%><tr><th colspan=2>h</th></tr>"
     "<tr><td rowspan=3 width=20>a</td><td align=right valign=bottom>b<table><tr><td>c"
     "</td></tr></table></td></tr></table>"},
    {"lists.htm",
     "<ol><li>one<ul><li>two<dl><dt>t<dd>d</dl></ul></ol><ol type=a start=5><li>x</ol>"},
    {"fonts.htm",
     "<body bgcolor=#102030 text=red link=#00f><font size=+7 face=\"Sans\" color=lime>"
     "<b><i><u><strike><tt>x</tt></strike></u></i></b></font><big><small>s</small></big>"
     "<sub>1</sub><sup>2</sup><h1>h1</h1><h6>h6</h6><center>c</center></body>"},
    {"anchors.htm",
     "<a name=top href=\"#end\">down</a><div id=\"middle\">m</div><a href=\"other.htm#x\">o</a>"
     "<p id=end>end</p>"},
    {"pictures.htm",
     "<img src=\"page.htm\"><img src=missing.png width=40 height=30>"
     "<img src=\"page.htm\" usemap=\"#m\"><map name=m><area shape=rect coords=\"0,0,9,9\" "
     "href=\"a.htm\"><area shape=poly coords=\"1,2,3\"></map><body background=\"page.htm\">"},
    // Inline pictures past the page's budget of pixels, cheap to refuse: the
    // decoder refuses each for its unclosed url( after the budget counted it.
    {"pictures-past-the-page-budget.htm",
     "<svg width=5600 height=5600><rect width=9 height=9 fill=\"url(#a\"/></svg>"
     "<svg width=5600 height=5600><rect width=9 height=9 fill=\"url(#a\"/></svg>"
     "<svg width=8 height=6><rect x=1 y=1 width=6 height=4 fill=red /></svg>"},
    // A page named as a picture many times, which is no picture.
    {"page-named-as-a-picture.htm",
     "<img src=page.htm><img src=page.htm#top><img src=./page.htm alt=self>"
     "<body background=page.htm><img src=other.html>"},
    {"entities.htm", "&amp;&lt;&gt;&quot;&nbsp;&eacute;&#233;&#x10FFFF;&#0;&#xD800;&bogus;&"},
    {"pre.htm", "<pre>  a\tb\n\n<b>bold</b>\n</pre><hr size=5 width=50% noshade><blockquote>q"},
    {"unclosed.htm", "<html><body><table><tr><td><ul><li><font><b><a href="},
    {"script-style.htm",
     "<script>document.write('<p>')</script><style>p { color: red }</style><p>after"},
};

// The name serves twice, as the seed's file name and as the entry's name. It must therefore be one
// that PictureInput knows: an unknown name gets index 0 and would be read as picture.png.
struct Picture
{
    const char* name;
    wxBitmapType type;
};

// The still pictures, of types that Encoded can have the toolkit write. The animations and the SVG
// drawing are made separately in main.
const Picture pictures[] = {
    {"picture.png", wxBITMAP_TYPE_PNG},  {"picture.jpg", wxBITMAP_TYPE_JPEG},
    {"picture.gif", wxBITMAP_TYPE_GIF},  {"picture.bmp", wxBITMAP_TYPE_BMP},
    {"picture.ico", wxBITMAP_TYPE_ICO},  {"picture.cur", wxBITMAP_TYPE_CUR},
    {"picture.tif", wxBITMAP_TYPE_TIFF}, {"picture.pcx", wxBITMAP_TYPE_PCX},
    {"picture.pnm", wxBITMAP_TYPE_PNM},  {"picture.tga", wxBITMAP_TYPE_TGA},
    {"picture.xpm", wxBITMAP_TYPE_XPM},
};

// A small picture with a few colours and, where the format keeps it, alpha.
wxImage SmallPicture(int shade)
{
    wxImage image(5, 3);
    // SetAlpha below needs an alpha channel to write to, so it is made first.
    image.InitAlpha();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
        {
            // The largest values are 4 * 50 = 200 for red and 2 * 90 = 180 for green, so both fit
            // a byte. The shade has to lie within 0 to 255 as well; it is what tells two frames of
            // an animation apart.
            image.SetRGB(x, y, static_cast<unsigned char>(x * 50),
                         static_cast<unsigned char>(y * 90), static_cast<unsigned char>(shade));
            // Falls from 255 in the first column to 255 - 4 * 40 = 95 in the last, so no pixel is
            // fully transparent.
            image.SetAlpha(x, y, static_cast<unsigned char>(255 - x * 40));
        }
    return image;
}

// Works on a copy, so the caller's picture keeps its alpha and colours. The toolkit can write only
// types whose image handler is registered; a type that it can't write ends the program through
// Fail.
std::string Encoded(const wxImage& picture, wxBitmapType type)
{
    wxImage image = picture;
    // GIF keeps a palette of at most 256 colours and no alpha.
    if (type == wxBITMAP_TYPE_GIF)
        wxQuantize::Quantize(picture, image);
    // These four types are written with the alpha channel; for the others it is dropped first and
    // only the colours are saved.
    if (type != wxBITMAP_TYPE_PNG && type != wxBITMAP_TYPE_ICO && type != wxBITMAP_TYPE_CUR &&
        type != wxBITMAP_TYPE_TGA)
        image.ClearAlpha();
    wxMemoryOutputStream out;
    if (!image.SaveFile(out, type))
        Fail("the toolkit can't encode a picture of type " + std::to_string(type));
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Builds one RIFF chunk: a four-character id, the data's size, the data, and a zero byte when the
// size is odd, so that the next chunk starts at an even offset. The size leaves that byte out: 3
// bytes of data give size 3 and a chunk of 4 + 4 + 3 + 1 = 12 bytes.
std::string Chunk(const std::string& id, const std::string& data)
{
    std::string chunk = id;
    // The size goes lowest byte first: 300, or 0x12C, becomes 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        chunk += static_cast<char>((data.size() >> shift) & 0xFF);
    return chunk + data + (data.size() % 2 ? std::string(1, '\0') : std::string());
}

// The value's four bytes, lowest first, whatever the byte order of the machine: 36 becomes 24 00
// 00 00.
std::string Little32(unsigned value)
{
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
    return bytes;
}

// An animated cursor of two frames, the RIFF form that the ANI decoder reads.
std::string AnimatedCursor()
{
    // The header begins with its own length in bytes, this field included: 4 + 8 * 4 = 36. Adding
    // or removing a value below changes it.
    std::string header = Little32(36);
    for (unsigned value : {2u, 2u, 0u, 0u, 0u, 0u, 10u, 1u})
        header += Little32(value);
    // A LIST chunk's data starts with its type, "fram", which counts towards the size. The frames
    // are cursors in themselves, encoded with different shades.
    const std::string frames = "fram" + Chunk("icon", Encoded(SmallPicture(0), wxBITMAP_TYPE_CUR)) +
                               Chunk("icon", Encoded(SmallPicture(200), wxBITMAP_TYPE_CUR));
    // Built from the inside out, because Chunk needs the finished data to write its size.
    return Chunk("RIFF", "ACON" + Chunk("anih", header) + Chunk("LIST", frames));
}

// Both frames go through the same steps as a still GIF in Encoded: alpha dropped and colours
// reduced to a palette, here in place.
std::string AnimatedGif()
{
    wxImageArray frames;
    frames.Add(SmallPicture(0));
    frames.Add(SmallPicture(200));
    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        frames[i].ClearAlpha();
        wxQuantize::Quantize(frames[i], frames[i]);
        frames[i].SetOption(wxIMAGE_OPTION_GIF_COMMENT, "two frames");
    }
    wxMemoryOutputStream out;
    // The false keeps the encoder from logging its own errors, since Fail reports the failure; 50
    // is the delay between frames in milliseconds.
    if (!wxGIFHandler().SaveAnimation(frames, &out, false, 50))
        Fail("the toolkit can't encode an animated GIF");
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Two frames of one pixel, the first with a colour map of its own, the
// second with none, which giflib's writer forgot the first one's copy of.
std::string GifOfLocalMapThenNone()
{
    // The literals hold zero bytes, at which a string made without a length would end. Each length
    // has to be changed together with its bytes.
    const std::string screen("GIF89a\x02\x00\x01\x00\x80\x00\x00"
                             "\x00\x00\x00\xFF\xFF\xFF",
                             19);
    const std::string pixel("\x02\x02\x44\x01\x00", 5); // LZW: clear, 0, end
    // Six bytes longer than noMap: the two colours of three bytes each that make up the frame's
    // own map.
    const std::string ownMap("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x80"
                             "\xFF\x00\x00\x00\x00\xFF",
                             16);
    const std::string noMap("\x2C\x01\x00\x00\x00\x01\x00\x01\x00\x00", 10);
    // The frame with a map must come first, as the case is about what the second one inherits. The
    // semicolon is GIF's end mark.
    return screen + ownMap + pixel + noMap + pixel + ";";
}
}

int main(int argc, char** argv)
{
    if (argc < 4)
    {
        std::fputs("usage: make_seeds OUTPUT SAMPLE_FOLDER SAMPLE_PACKAGE [CORPUS_FOLDER]\n",
                   stderr);
        return EXIT_FAILURE;
    }
    // Comes after the argument check, so a wrong call prints the usage without starting the
    // toolkit, and before any picture is made.
    StartHeadlessToolkit(&argc, &argv);
    // The same registration that the page and picture readers in ViewerInputs make, done here
    // before the first picture is encoded.
    RegisterDocumentReaders(DocumentReader::View);
    const fs::path output = argv[1];
    const fs::path sample = argv[2];

    // Package seeds are the plain bytes of a package. Page and picture seeds instead carry a
    // leading byte that chooses the entry's name, which PageInput and PictureInput add.
    WriteSeed(output / "package", "sample.bin", ReadFile(argv[3]));
    // Takes .zip files directly in the folder, up to and including 65536 bytes; the sample package
    // above isn't held to that limit.
    if (argc > 4)
        for (const auto& item : fs::directory_iterator(argv[4]))
            if (item.path().extension() == ".zip" && item.file_size() <= maxSeedPackage)
                WriteSeed(output / "package", item.path().filename().string(),
                          ReadFile(item.path()));

    for (const auto& item : fs::recursive_directory_iterator(sample))
    {
        // The extension chooses the entry's name: logo.jpg is written as sample-logo.jpg, its
        // content after a byte 1, the index of picture.jpg in the list of picture names. Files
        // with other extensions are passed over.
        const std::string extension = item.path().extension().string();
        const std::string name = item.path().filename().string();
        if (extension == ".htm")
            WriteSeed(output / "page", "sample-" + name,
                      PageInput("page.htm", ReadFile(item.path())));
        else if (extension == ".png" || extension == ".jpg" || extension == ".gif")
            WriteSeed(output / "picture", "sample-" + name,
                      PictureInput("picture" + extension, ReadFile(item.path())));
    }
    // Here the pages end in .html, but they too are read back as page.htm. Subfolders aren't
    // searched.
    for (const auto& item : fs::directory_iterator(FOLIOBOX_PAGE_SEEDS))
        if (item.path().extension() == ".html")
            WriteSeed(output / "page", "real-" + item.path().filename().string(),
                      PageInput("page.htm", ReadFile(item.path())));
    for (const auto& [name, page] : pages)
        WriteSeed(output / "page", name, PageInput("page.htm", page));
    // Index 3 in the list of page names, so the input starts with byte 3 and is read back as
    // page.txt, which brings in plain text with characters that are special in HTML.
    WriteSeed(output / "page", "plain.txt", PageInput("page.txt", "a < b && c > d\n\ttab\n"));
    // The length keeps the zero bytes: 2 for the byte order mark and 7 characters of 2 bytes each
    // make 16.
    WriteSeed(output / "page", "utf16-bom.htm",
              PageInput("page.htm", std::string("\xFF\xFE<\0h\0t\0m\0l\0>\0\xE9\0", 16)));
    // A picture opened where a page is expected, so that the view's picture filter has an input as
    // well.
    WriteSeed(output / "page", "picture-as-page",
              PageInput("page.png", Encoded(SmallPicture(9), wxBITMAP_TYPE_PNG)));

    for (const Picture& picture : pictures)
        WriteSeed(output / "picture", picture.name,
                  PictureInput(picture.name, Encoded(SmallPicture(120), picture.type)));
    // The entry is named picture.gif so that DecodePictureAsViewer tries the animation decoder and
    // converts each frame; the seed's own name plays no part in that.
    WriteSeed(output / "picture", "animated.gif", PictureInput("picture.gif", AnimatedGif()));
    // This name doesn't match *.gif, so the picture goes straight to the image loader, which finds
    // the type from the content.
    WriteSeed(output / "picture", "animated.ani", PictureInput("picture.ani", AnimatedCursor()));
    WriteSeed(output / "picture", "local-map-then-none.gif",
              PictureInput("picture.gif", GifOfLocalMapThenNone()));
    // Written out as text, since an SVG drawing isn't among the types that Encoded is asked for.
    WriteSeed(output / "picture", "drawing.svg",
              PictureInput("picture.svg",
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"6\">"
                           "<rect x=\"1\" y=\"1\" width=\"6\" height=\"4\" fill=\"#c00\"/></svg>"));
    return EXIT_SUCCESS;
}
