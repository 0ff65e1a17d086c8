// The pixel size that pictures declare, read from their headers for every
// registered decoder: crafted headers that declare far more than their bytes
// hold, and real pictures that the toolkit encodes.

#include "pictures/PictureAdmission.h"
#include "pictures/PictureDecoders.h"
#include "pictures/PictureSizeLimit.h"
#include "pictures/SvgImageHandler.h"
#include "pictures/guards/Guards.h"
#include "support/CraftedPictures.h"
#include "support/LogCapture.h"
#include "support/TestPackage.h"

#include <gtest/gtest.h>

#include <wx/gifdecod.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/palette.h>
#include <wx/utils.h>
#include <wx/version.h>

#include <ostream>
#include <random>
#include <vector>

namespace
{
using Size = PictureHeaders::DeclaredSize;

// A crafted picture and what PictureSizeLimit::Declared must read from it. The pixels that count
// are width x height x frames: two GIF frames of 5000 x 5000 are 50 million together, too many,
// though one alone is 25 million and would pass.
struct HeaderCase
{
    // The end of the test's name, through CaseName: unique, and of letters, digits and
    // underscores, as GoogleTest demands.
    const char* name;
    std::string bytes;
    std::uint64_t width;
    std::uint64_t height;
    std::uint64_t frames;
};

// Keeps the picture's bytes out of the test output, where GoogleTest would otherwise dump the
// struct.
void PrintTo(const HeaderCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string CaseName(const ::testing::TestParamInfo<HeaderCase>& info)
{
    return info.param.name;
}

class PictureSizeLimitTest : public ::testing::Test
{
protected:
    // Runs before each test, so the registration is repeated many times in one process. The tests
    // that load through wxImage or ask FindHandler depend on it, since wxImage tries the
    // registered handlers.
    void SetUp() override { RegisterPictureDecoders(); }
};

// Separate from PictureSizeLimitTest because TEST_P needs a fixture with a parameter; the set-up
// must stay the same in both.
class PictureHeadersTest : public ::testing::TestWithParam<HeaderCase>
{
protected:
    void SetUp() override { RegisterPictureDecoders(); }
};

// The signature and the IHDR chunk, 33 bytes in all, with no image data after them. The chunk's
// length of 13 is the two sizes, the depth, the colour type and three zero bytes: 4 + 4 + 1 + 1 +
// 3.
std::string PngHeader(std::uint32_t width, std::uint32_t height)
{
    return PictureBytes()
        .Text("\x89PNG\r\n\x1a\n")
        .Be32(13)
        .Text("IHDR")
        .Be32(width)
        .Be32(height)
        .U8(8)
        .U8(2)
        .Zeros(3)
        .Be32(0) // the CRC: not read before the size
        .Bytes();
}

// An icon (type 1) or cursor (type 2) whose one entry claims to be 16 x 16.
std::string IconDirectory(unsigned type, const std::string& image)
{
    // The image's offset, 22, is the directory's 6 bytes and its one entry's 16. The entry says 16
    // x 16 whatever the image declares, so a case that expects 12000 x 12000 shows that the size
    // comes from the image itself.
    return PictureBytes()
        .Le16(0)
        .Le16(type)
        .Le16(1)
        .U8(16)
        .U8(16)
        .U8(0)
        .U8(0)
        .Le16(1)
        .Le16(32)
        .Le32(static_cast<std::uint32_t>(image.size()))
        .Le32(22)
        .Text(image)
        .Bytes();
}

// A bitmap header of 40 bytes without pixels: 4 + 4 + 4 + 2 + 2 and 24 zeros. Inside an icon or
// cursor the height counts the colour rows and the mask rows together, so callers there pass it
// doubled: 60000 stands for 30000 rows, and 1 for none, as 1 / 2 is 0.
std::string Dib(std::int32_t width, std::int32_t height)
{
    return PictureBytes()
        .Le32(40)
        .Le32(static_cast<std::uint32_t>(width))
        .Le32(static_cast<std::uint32_t>(height))
        .Le16(1)
        .Le16(24)
        .Zeros(24)
        .Bytes();
}

// A GIF frame's descriptor and data: clear code, end code, nothing drawn.
std::string GifFrame(unsigned width, unsigned height)
{
    // The codes are packed from the low bit up: 4 + (5 << 3) is 44, or 2C. That it equals the
    // frame's opening byte, also 2C, is chance. Callers add ";", the byte that ends a GIF, after
    // the last frame.
    return PictureBytes()
        .U8(0x2C)
        .Le32(0)
        .Le16(width)
        .Le16(height)
        .U8(0)
        .U8(2)    // root size
        .U8(1)    // one byte of codes:
        .U8(0x2C) // 4 (clear) and 5 (end), three bits each
        .U8(0)
        .Bytes();
}

// The three zeros are the flags, the background index and the aspect ratio. Flags of zero mean no
// global colour map, so a frame can follow at once, 13 bytes from the start.
std::string GifScreen(const char* version, unsigned width, unsigned height)
{
    return PictureBytes().Text(version).Le16(width).Le16(height).Zeros(3).Bytes();
}

// A RIFF chunk, padded to an even length.
std::string AniChunk(const std::string& id, const std::string& data)
{
    // The length field leaves the padding out. An icon around PngHeader has 22 + 33 = 55 bytes:
    // the field says 55 and a zero follows, without which the next chunk's id would be looked for
    // one byte too far on.
    return PictureBytes()
        .Text(id)
        .Le32(static_cast<std::uint32_t>(data.size()))
        .Text(data)
        .Zeros(data.size() % 2)
        .Bytes();
}

// The XML declaration and the comment stand before the root so that the reader must pass them to
// find it. The rect's own width and height of 10 must not be taken for the picture's.
std::string Svg(const std::string& rootAttributes)
{
    return "<?xml version=\"1.0\"?>\n<!-- drawn by hand -->\n<svg "
           "xmlns=\"http://www.w3.org/2000/svg\" " +
           rootAttributes + "><rect width=\"10\" height=\"10\" fill=\"red\"/></svg>\n";
}

// Each declares more than its bytes could hold; the sizes are the
// decoder's reading of them.
std::vector<HeaderCase> CraftedHeaders()
{
    // A JPEG segment's length counts its own two bytes, but not the marker: 2 + 4 + 10 = 16. The
    // comment segment below has 2 + 5 = 7, and the frame segment 2 + 1 + 2 + 2 + 1 + 9 = 17.
    const std::string jpegApp0 =
        PictureBytes().Be16(0xFFE0).Be16(16).Text("JFIF").Zeros(10).Bytes();
    // The frame comes last, behind two other segments, stray bytes and two fill bytes of FF, so
    // its size is found only by walking the segments. The parameter is its marker: FFC0 for a
    // baseline picture, FFC2 for a progressive one.
    auto jpeg = [&](unsigned frameMarker) {
        return PictureBytes()
            .Be16(0xFFD8)
            .Text(jpegApp0)
            .Be16(0xFFFE)
            .Be16(7)
            .Text("hello")
            .Text("xyz") // stray bytes before the next marker, which libjpeg skips
            .U8(0xFF)
            .U8(0xFF)
            .Be16(frameMarker)
            .Be16(17)
            .U8(8)
            .Be16(12000)
            .Be16(12000)
            .U8(3)
            .Zeros(9)
            .Bytes();
    };
    // The directory starts at 8, right after the header, and each entry takes 12 bytes. The width
    // is a LONG and the height a SHORT, which fills half of its four-byte value field, so two zero
    // bytes follow it.
    const std::string tiff = PictureBytes()
                                 .Text("II")
                                 .Le16(42)
                                 .Le32(8)
                                 .Le16(2)
                                 .Le16(256)
                                 .Le16(4) // LONG
                                 .Le32(1)
                                 .Le32(12000)
                                 .Le16(257)
                                 .Le16(3) // SHORT
                                 .Le32(1)
                                 .Le16(12000)
                                 .Le16(0)
                                 .Le32(0)
                                 .Bytes();
    // The same directory in BigTIFF's layout and the other byte order: offsets and counts of 8
    // bytes, entries of 20, and the directory at 16. The SHORT height stands first in its 8-byte
    // field, with 6 zeros after it; read as a whole number of 8 bytes it would be far too large.
    const std::string bigTiff = PictureBytes()
                                    .Text("MM")
                                    .Be16(43)
                                    .Be16(8)
                                    .Be16(0)
                                    .Be64(16)
                                    .Be64(2)
                                    .Be16(256)
                                    .Be16(16) // LONG8
                                    .Be64(1)
                                    .Be64(12000)
                                    .Be16(257)
                                    .Be16(3)
                                    .Be64(1)
                                    .Be16(12000)
                                    .Zeros(6)
                                    .Be64(0)
                                    .Bytes();
    // PCX gives the corners of the picture, both included, so 0 to 11999 is 12000 columns. The
    // fields so far take 12 bytes, and the zeros fill the header up to its 128.
    std::string pcx = PictureBytes()
                          .U8(10)
                          .U8(5)
                          .U8(1)
                          .U8(8)
                          .Le16(0)
                          .Le16(0)
                          .Le16(11999)
                          .Le16(11999)
                          .Zeros(128 - 12)
                          .Bytes();
    // The number of colour planes: three of 8 bits each, a 24-bit picture. It lies within the
    // zeros above, so it is set afterwards.
    pcx[65] = 3;
    // The first step's icon is the picture shown; the second is never decoded.
    const std::string aniHeader = PictureBytes().Le32(36).Le32(2).Le32(2).Zeros(20).Le32(1).Bytes();
    // The two icons differ in size so that the expected 12000 x 12000 can come from the first
    // alone. The list's type, "fram", is part of the chunk's data and counts in its length.
    const std::string frames = "fram" +
                               AniChunk("icon", IconDirectory(1, PngHeader(12000, 12000))) +
                               AniChunk("icon", IconDirectory(1, PngHeader(16, 16)));
    const std::string ani = AniChunk("anih", aniHeader) + AniChunk("LIST", frames);

    // Some sizes take a rule to read. The old BMP header holds -30000 in 16 bits, as 35536, and
    // the sign means rows from the top, so the height is 30000. The first GIF's screen is 1 x 1,
    // but its frame is larger and counts. The XPM's "0012000" is decimal; as octal it would be
    // 5120. For SVG, 125 inches at 96 pixels each are 12000.
    return {
        {"bmp", PictureBytes().Text("BM").Le32(0).Le32(0).Le32(54).Text(Dib(30000, 30000)).Bytes(),
         30000, 30000, 1},
        {"bmpTopDownOldHeader",
         PictureBytes()
             .Text("BM")
             .Zeros(12)
             .Le32(12)
             .Le16(30000)
             .Le16(static_cast<std::uint16_t>(-30000))
             .Le16(1)
             .Le16(24)
             .Bytes(),
         30000, 30000, 1},
        {"png", PngHeader(12000, 12000), 12000, 12000, 1},
        {"jpegFrameAfterOtherSegments", jpeg(0xFFC0), 12000, 12000, 1},
        {"jpegProgressive", jpeg(0xFFC2), 12000, 12000, 1},
        {"gifOneFrame", GifScreen("GIF87a", 1, 1) + GifFrame(12000, 12000) + ";", 12000, 12000, 1},
        {"gifFramesTogether",
         GifScreen("GIF89a", 5000, 5000) + GifFrame(5000, 5000) + GifFrame(5000, 5000) + ";", 5000,
         5000, 2},
        {"tiff", tiff, 12000, 12000, 1},
        {"bigTiffBigEndian", bigTiff, 12000, 12000, 1},
        {"pnmWithComments", "# made by hand\nP6\n# 12 by 12 thousand\n12000 12000\n255\n", 12000,
         12000, 1},
        {"pcx", pcx, 12000, 12000, 1},
        {"icoWithEmbeddedPng", IconDirectory(1, PngHeader(12000, 12000)), 12000, 12000, 1},
        {"curWithBitmap", IconDirectory(2, Dib(30000, 60000)), 30000, 30000, 1},
        {"aniFirstStep",
         PictureBytes()
             .Text("RIFF")
             .Le32(static_cast<std::uint32_t>(ani.size() + 4))
             .Text("ACON")
             .Text(ani)
             .Bytes(),
         12000, 12000, 1},
        {"tga",
         PictureBytes().U8(0).U8(0).U8(2).Zeros(9).Le16(12000).Le16(12000).U8(24).U8(0).Bytes(),
         12000, 12000, 1},
        {"xpm",
         "/* XPM */\nstatic const char *big[] = {\n/* columns rows colours chars */\n"
         "\"12000  0012000 1 1\",\n\"a c #FFFFFF\",\n};\n",
         12000, 12000, 1},
        {"svgPixels", Svg("width=\"12000px\" height=\"12000\""), 12000, 12000, 1},
        {"svgPercentFallsBackToViewBox",
         Svg("width=\"100%\" height=\"100%\" viewBox=\"0 0 12000 12000\""), 12000, 12000, 1},
        {"svgInches", Svg("width=\"125in\" height=\"125in\""), 12000, 12000, 1},
    };
}

// Checks the reading and the refusal apart. A wrong size could still be over the limit, and Allows
// alone would not show it.
TEST_P(PictureHeadersTest, CraftedHeaderDeclaringTooManyPixelsIsRefused)
{
    const HeaderCase& c = GetParam();
    // Empty when the bytes are no picture that a reader knows; it must be tested before the size
    // is used, hence the ASSERT.
    const std::optional<Size> size = PictureSizeLimit::Declared(c.bytes);
    ASSERT_TRUE(size) << "no size read";
    EXPECT_EQ(size->width, c.width);
    EXPECT_EQ(size->height, c.height);
    EXPECT_EQ(size->frames, c.frames);

    LogCapture log;
    EXPECT_FALSE(PictureSizeLimit::Allows(c.bytes, "foliobox.bin#zip:big"));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Errors()[0].StartsWith("Can't show foliobox.bin#zip:big: ")) << log.Errors()[0];
}

// CraftedHeaders runs while GoogleTest sets up its list of tests, before SetUp has registered a
// decoder. The builders that it calls must therefore keep to plain bytes and not encode through
// wxImage.
INSTANTIATE_TEST_SUITE_P(EachFormat, PictureHeadersTest, ::testing::ValuesIn(CraftedHeaders()),
                         CaseName);

// The message has two forms: one picture is named by its size, several frames by their number and
// the largest size. 12000 x 12000 is 144 million pixels; 2 x 5000 x 5000 is 50 million.
TEST_F(PictureSizeLimitTest, MessageNamesThePictureAndItsSize)
{
    LogCapture log;
    EXPECT_FALSE(PictureSizeLimit::Allows(PngHeader(12000, 12000), "foliobox.bin#zip:big.png"));
    EXPECT_FALSE(PictureSizeLimit::Allows(GifScreen("GIF89a", 5000, 5000) + GifFrame(5000, 5000) +
                                              GifFrame(5000, 5000) + ";",
                                          "foliobox.bin#zip:anim.gif"));
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Errors()[0], "Can't show foliobox.bin#zip:big.png: the picture is 12000 x 12000 "
                               "pixels, more than the limit of 32 megapixels.");
    EXPECT_EQ(log.Errors()[1], "Can't show foliobox.bin#zip:anim.gif: its 2 frames, of up to 5000 "
                               "x 5000 pixels, hold more than the limit of 32 megapixels.");
}

// 5656 x 5656 is 31,990,336 pixels, just under 32 million. Two frames of 4000 x 4000 are
// 32,000,000 exactly, so a sum equal to that must still pass.
TEST_F(PictureSizeLimitTest, PicturesUpToTheLimitPass)
{
    // 5000 x 5000 twice would not; once, at the limit's edge, does.
    EXPECT_TRUE(PictureSizeLimit::Allows(PngHeader(5656, 5656), "x"));
    EXPECT_TRUE(PictureSizeLimit::Allows(
        GifScreen("GIF89a", 4000, 4000) + GifFrame(4000, 4000) + GifFrame(4000, 4000) + ";", "x"));
    // A multi-page TIFF shows its first page only.
    const std::string twoPages = PictureBytes()
                                     .Text("II")
                                     .Le16(42)
                                     .Le32(8)
                                     .Le16(2)
                                     .Le16(256)
                                     .Le16(3)
                                     .Le32(1)
                                     .Le16(100)
                                     .Le16(0)
                                     .Le16(257)
                                     .Le16(3)
                                     .Le32(1)
                                     .Le16(100)
                                     .Le16(0)
                                     .Le32(38)
                                     .Le16(2)
                                     .Le16(256)
                                     .Le16(4)
                                     .Le32(1)
                                     .Le32(60000)
                                     .Le16(257)
                                     .Le16(4)
                                     .Le32(1)
                                     .Le32(60000)
                                     .Le32(0)
                                     .Bytes();
    // The first directory takes 2 + 2 x 12 + 4 = 30 bytes from offset 8, and its last field points
    // to 38, where the second begins. That one declares 60000 x 60000, and would be refused if it
    // counted.
    const std::optional<Size> tiff = PictureSizeLimit::Declared(twoPages);
    ASSERT_TRUE(tiff);
    EXPECT_EQ(tiff->width, 100u);
    EXPECT_TRUE(PictureSizeLimit::Allows(twoPages, "x"));
}

// Pages and text that begin like a picture are not pictures to any decoder.
TEST_F(PictureSizeLimitTest, TextThatBeginsLikeAPictureIsNotMeasured)
{
    // Far fewer comment lines than the 60000 that are refused below, even in bytes that aren't
    // PNM, so a common script must come through.
    std::string comments;
    for (int i = 0; i < 500; ++i)
        comments += "# a line of a script\n";
    // Each text shares its first bytes with a format: "BM" with BMP, "MM" with big-endian TIFF,
    // the line feed, byte 10, with PCX, and "#" with a PNM that opens with comments. The padding
    // makes them long enough for a header to be looked for in them.
    const std::string texts[] = {
        "BMW and other makers, a list.\n" + std::string(100, ' '),
        "MM. Dupont et Durand\n" + std::string(100, ' '),
        "\n<html><body><p>" + std::string(200, 'x') + "</p></body></html>",
        comments,
    };
    for (const std::string& text : texts)
    {
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_FALSE(PictureSizeLimit::Declared(text));
        // No size means nothing to refuse: what isn't measured is let through, not turned away.
        EXPECT_TRUE(PictureSizeLimit::Allows(text, "x"));
    }
}

// The outer length counts the type "ACON" as well as the chunks, hence the 4.
std::string Ani(const std::string& chunks)
{
    return PictureBytes()
        .Text("RIFF")
        .Le32(static_cast<std::uint32_t>(chunks.size() + 4))
        .Text("ACON")
        .Text(chunks)
        .Bytes();
}

// The header's own length is its first field: 4 + 4 + 4 + 20 + 4 = 36. The closing flag of 1 says
// that the frames are stored as icons. The counts needn't agree with the chunks that follow; some
// cases below rely on that.
std::string AniHeader(std::uint32_t frames, std::uint32_t steps)
{
    return AniChunk("anih",
                    PictureBytes().Le32(36).Le32(frames).Le32(steps).Zeros(20).Le32(1).Bytes());
}

// An icon as the toolkit writes one, of one colour.
std::string IconOf(int width, int height, unsigned char red)
{
    // Goes through the toolkit's icon writer, so the result has real pixels, unlike
    // IconDirectory's. Size and red together tell the test which icon was shown.
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), red, 0, 0);
    wxMemoryOutputStream out;
    wxICOHandler().SaveFile(&image, out, false);
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// An animated cursor shows still, as its first step's icon: the one that
// the first number of its sequence names, else its first. The toolkit's own
// decoder crashed on steps without as many icons and no sequence.
TEST_F(PictureSizeLimitTest, AniShowsTheIconOfItsFirstStep)
{
    const std::string icons = AniChunk("LIST", "fram" + AniChunk("icon", IconOf(16, 16, 0x00)) +
                                                   AniChunk("icon", IconOf(32, 24, 0xFF)));
    // In the second case the sequence is 1, 0, so the first step shows the icon with index 1: 32
    // wide and red. In the third, the header claims three steps for two icons and has no sequence,
    // so the first icon is shown.
    const struct
    {
        const char* name;
        std::string bytes;
        int width;
        unsigned char red;
    } cases[] = {
        {"in order", Ani(AniHeader(2, 2) + icons), 16, 0x00},
        {"by its sequence",
         Ani(AniHeader(2, 2) + AniChunk("seq ", PictureBytes().Le32(1).Le32(0).Bytes()) + icons),
         32, 0xFF},
        {"more steps than icons", Ani(AniHeader(2, 3) + icons), 16, 0x00},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // The stream reads from the case's string without copying it, so the string must outlive
        // it.
        wxMemoryInputStream in(c.bytes.data(), c.bytes.size());
        wxImage image;
        ASSERT_TRUE(image.LoadFile(in)) << (log.Errors().empty() ? "" : log.Errors()[0]);
        EXPECT_EQ(image.GetWidth(), c.width);
        // The icon writer rounds colours to its palette.
        EXPECT_NEAR(image.GetRed(1, 1), c.red, 8);
        // The picture decoded is an icon, but it must be reported as ANI: the handler for ANI took
        // it, and no other.
        EXPECT_EQ(image.GetType(), wxBITMAP_TYPE_ANI);
    }
}

// Headers on which the toolkit's decoders crash, hang, write or read past
// their buffers, or leak: an ANI picture whose first step names no icon
// that it holds (the toolkit's ANI decoder looked that frame up unchecked,
// and no longer reads such pictures at all); the PNM decoder
// recurses for each comment line (even in its test of whether the bytes are
// PNM at all); the BMP, icon, GIF and PNM decoders fill pictures of no width
// or height that they failed to make; the XPM decoder measures a row again
// for each pixel, and asserts on pixels of 64 characters.
TEST_F(PictureSizeLimitTest, HeadersThatWouldCrashOrHangTheDecoderAreRefused)
{
    // The reason in the message names the run's length, so this number and the texts below change
    // together.
    std::string commentLines;
    for (int i = 0; i < 60000; ++i)
        commentLines += "#\n";
    const std::string icon = IconDirectory(1, PngHeader(16, 16));

    // The pixel limit alone wouldn't catch these. The XPM of long rows has 100000 x 300 = 30
    // million pixels, under the limit, but measuring a row of 100000 characters for each of them
    // would be some 3 million million steps. The icon's height of 1 is halved to 0 rows. The ANI
    // sequence names frame 3, while index 0 is the one icon held.
    const struct
    {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"aniWithoutIcons", Ani(AniHeader(1, 0xFFFFFFF0u)), "it holds no icon to show"},
        {"aniStepShowsMissingFrame",
         Ani(AniHeader(1, 1) + AniChunk("seq ", PictureBytes().Le32(3).Bytes()) +
             AniChunk("LIST", "fram" + AniChunk("icon", icon))),
         "its first step shows a frame that it doesn't hold"},
        {"pnm", commentLines + "P6\n1 1\n255\nabc",
         "it holds a run of 60000 comment lines, more than the picture decoder can take"},
        {"notPnm", commentLines + "the end\n",
         "it holds a run of 60000 comment lines, more than the picture decoder can take"},
        {"pnmOfNoSize", "P6 is not a size\n", "it declares a picture of 0 x 0 pixels"},
        {"pnmLargestValueZero", "P2\n2 2\n0\n1 2 3 4\n",
         "it declares 0 as its largest value, which the decoder divides by"},
        {"pnmHeaderNotPlainText", "P2\n2 2\xb9\xba\n255\n1 2 3 4\n",
         "its header is not plain text"},
        {"xpmCharactersPerPixel", "/* XPM */\nstatic char *x[] = {\n\"1 1 1 64\",\n};\n",
         "its pixels take 64 characters each, more than the picture decoder can take"},
        {"bmpOfNoWidth",
         PictureBytes().Text("BM").Le32(0).Le32(0).Le32(54).Text(Dib(0, 10)).Bytes(),
         "it declares a picture of 0 x 10 pixels"},
        {"icoOfNoHeight", IconDirectory(1, Dib(16, 1)), "it declares a picture of 16 x 0 pixels"},
        {"gifFrameOfNoHeight", GifScreen("GIF89a", 10, 10) + GifFrame(10, 0) + ";",
         "its frame 1 is 10 x 0 pixels"},
        {"xpmLongRows",
         "/* XPM */\nstatic char *x[] = {\n\"100000 300 1 1\",\n\"a c #FFFFFF\",\n};\n",
         "its rows are too long for the picture decoder to read in time"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(PictureSizeLimit::Allows(c.bytes, "foliobox.bin#zip:x"));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(log.Errors()[0], wxString("Can't show foliobox.bin#zip:x: ") + c.reason + ".");
    }
}

// What giflib refuses is refused before the view sees it, with giflib's
// reason; a GIF that it reads reaches the view only as giflib writes it.
TEST_F(PictureSizeLimitTest, GifThatGiflibRefusesIsRefusedWithItsReason)
{
    // Each GIF ends one step later than the one before. The first has 7 of the screen's 13 bytes;
    // the second stops after the frame's descriptor; the third has a code size and one block, but
    // no length for the next. The last is whole, and is refused for its frame's size.
    const struct
    {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"screenCutShort", "GIF89a\x01", "it is not a GIF picture that can be read"},
        {"frameCutShortBeforeItsCodeSize",
         GifScreen("GIF89a", 4, 4) + PictureBytes().U8(0x2C).Le32(0).Le16(4).Le16(4).U8(0).Bytes(),
         "its frame 1 is damaged"},
        {"dataCutShortBeforeABlockLength",
         GifScreen("GIF89a", 4, 4) +
             PictureBytes().U8(0x2C).Le32(0).Le16(4).Le16(4).U8(0).U8(2).U8(1).U8(0x04).Bytes(),
         "its frame 1 is damaged"},
        {"frameOfNoHeight", GifScreen("GIF89a", 10, 10) + GifFrame(10, 0) + ";",
         "its frame 1 is 10 x 0 pixels"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // The earlier target is put back right after the call, before the assertions: an ASSERT
        // that fails leaves the test at once, and would skip a later line.
        wxLog* previous = wxLog::SetActiveTarget(&log);
        // Admit takes the string by reference and may rewrite it, so it gets a copy of the
        // constant case.
        std::string bytes = c.bytes;
        EXPECT_FALSE(PictureAdmission::Admit(bytes, "foliobox.bin#zip:x"));
        wxLog::SetActiveTarget(previous);
        ASSERT_EQ(log.Errors().size(), 1u);
        // Compared by its start, where the test above compares the whole message: more detail may
        // follow the reason.
        EXPECT_TRUE(
            log.Errors()[0].StartsWith(wxString("Can't show foliobox.bin#zip:x: ") + c.reason))
            << log.Errors()[0];
    }
}

TEST_F(PictureSizeLimitTest, GifReachesTheViewAsGiflibWritesItWithItsFramesAndTiming)
{
    // Two frames: the second smaller, placed inside the screen, with its own
    // colour map; delays, disposals, a transparent index and a loop count;
    // the first interlaced, and a comment, which isn't kept.
    std::vector<std::uint8_t> first(6 * 5), second(3 * 2);
    // With 6 pixels a row and 4 colours, rows 0, 2 and 4 begin with colour 0, and rows 1 and 3
    // with colour 2. Adjacent rows thus differ, and a frame shown in its stored order would fail
    // the comparison below.
    for (std::size_t i = 0; i < first.size(); ++i)
        first[i] = static_cast<std::uint8_t>(i % 4);
    for (std::size_t i = 0; i < second.size(); ++i)
        second[i] = static_cast<std::uint8_t>(1 - i % 2);
    // The first frame's rows in the order of its interlacing.
    std::vector<std::uint8_t> interlaced;
    // GIF interlacing stores each 8th row from 0, each 8th from 4, each 4th from 2, then each 2nd
    // from 1. Of five rows that leaves 0, then 4, then 2, then 1 and 3.
    for (int row : {0, 4, 2, 1, 3})
        interlaced.insert(interlaced.end(), first.begin() + row * 6, first.begin() + row * 6 + 6);
    // In the flags, the top bit announces a colour map and the low three bits, n, give it 2^(n +
    // 1) colours: 81 is a map of 4, 80 a map of 2. In the first frame's flags, 40 means
    // interlaced, with no map of its own. The blocks with zero bytes inside are built with their
    // length. The second frame has two colours but a root size of 2, the least that GIF allows.
    const std::string gif =
        PictureBytes()
            .Text("GIF89a")
            .Le16(6)
            .Le16(5)
            .U8(0x81) // a global map of 4 colours
            .U8(0)
            .U8(0)
            .Text("\x10\x20\x30\x40\x50\x60\x70\x80\x90\xA0\xB0\xC0")
            .Text(std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x07\x00\x00", 19))
            .Text(std::string("\x21\xFE\x02hi\x00", 6))
            .Text(GifControl(1, 25, 2))
            .U8(0x2C)
            .Le16(0)
            .Le16(0)
            .Le16(6)
            .Le16(5)
            .U8(0x40)
            .Text(GifImageData(interlaced, 2))
            .Text(GifControl(2, 70, -1))
            .U8(0x2C)
            .Le16(2)
            .Le16(3)
            .Le16(3)
            .Le16(2)
            .U8(0x80) // a local map of 2 colours
            .Text(std::string("\xFF\x00\x00\x00\xFF\x00", 6))
            .Text(GifImageData(second, 2))
            .Text(";")
            .Bytes();
    LogCapture log;
    wxLog* previous = wxLog::SetActiveTarget(&log);
    std::string shown = gif;
    const bool admitted = PictureAdmission::Admit(shown, "foliobox.bin#zip:anim.gif");
    wxLog::SetActiveTarget(previous);
    ASSERT_TRUE(admitted) << (log.Errors().empty() ? "" : log.Errors()[0]);
    // Admitted, but no longer the same bytes: Admit has replaced the string's content.
    EXPECT_NE(shown, gif);
    EXPECT_EQ(shown.substr(0, 6), "GIF89a");
    // The loop count of 7, low byte first, is kept: 11 characters of name and 4 bytes, 15 in all.
    EXPECT_NE(shown.find(std::string("NETSCAPE2.0\x03\x01\x07\x00", 15)), std::string::npos);
    EXPECT_EQ(shown.find("hi"), std::string::npos);

    // As the view's animation decoder reads it.
    wxMemoryInputStream in(shown.data(), shown.size());
    wxGIFDecoder animation;
    ASSERT_EQ(animation.LoadGIF(in), wxGIF_OK);
    ASSERT_EQ(animation.GetFrameCount(), 2u);
    EXPECT_EQ(animation.GetAnimationSize(), wxSize(6, 5));
    EXPECT_EQ(animation.GetFramePosition(0), wxPoint(0, 0));
    EXPECT_EQ(animation.GetFramePosition(1), wxPoint(2, 3));
    EXPECT_EQ(animation.GetFrameSize(1), wxSize(3, 2));
    // GIF counts delays in hundredths of a second and the decoder in milliseconds: 25 becomes 250,
    // and 70 becomes 700.
    EXPECT_EQ(animation.GetDelay(0), 250);
    EXPECT_EQ(animation.GetDelay(1), 700);
    EXPECT_EQ(animation.GetDisposalMethod(0), wxANIM_DONOTREMOVE);
    EXPECT_EQ(animation.GetDisposalMethod(1), wxANIM_TOBACKGROUND);
    EXPECT_EQ(animation.GetTransparentColourIndex(0), 2);
    EXPECT_EQ(animation.GetTransparentColourIndex(1), -1);
    wxImage image;
    ASSERT_TRUE(animation.ConvertToImage(0, &image));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
        {
            // The colours of the global map rise in steps of 30 hex, so colour 1 has red 10 + 30 =
            // 40 and blue 30 + 30 = 60. Comparing with the rows in their natural order also checks
            // that the interlacing was undone.
            const int colour = first[y * 6 + x];
            if (colour == 2)
                continue; // transparent
            EXPECT_EQ(image.GetRed(x, y), 0x10 + 0x30 * colour) << x << "," << y;
            EXPECT_EQ(image.GetBlue(x, y), 0x30 + 0x30 * colour) << x << "," << y;
        }
    ASSERT_TRUE(animation.ConvertToImage(1, &image));
    // The frame's first pixels are colours 1 and 0 of its local map, green and red. By the global
    // map the first would have a red of 40 hex instead of 0.
    EXPECT_EQ(image.GetRed(0, 0), 0);
    EXPECT_EQ(image.GetGreen(0, 0), 0xFF);
    EXPECT_EQ(image.GetRed(1, 0), 0xFF);
}

// Once its code table holds 4096 codes, an encoder may go on in codes of 12
// bits without clearing it, as GIF allows; such a GIF87a of a real
// documentation set was once refused as damaged.
TEST_F(PictureSizeLimitTest, GifWhoseCodeTableStaysFullShows)
{
    // Random pixels repeat little, so each code stands for just a few of them, and 40,000 pixels
    // need far more codes than the table can hold.
    constexpr int side = 200;
    std::vector<std::uint8_t> pixels(side * side);
    // The standard fixes what this generator gives for a seed, so the picture is the same on each
    // platform. The remainder is taken by hand because a library's distributions may differ.
    std::mt19937 random(17);
    for (std::uint8_t& pixel : pixels)
        pixel = static_cast<std::uint8_t>(random() % 4);
    const std::string gif = PictureBytes()
                                .Text("GIF87a")
                                .Le16(side)
                                .Le16(side)
                                .U8(0x81)
                                .U8(0)
                                .U8(0)
                                .Text(std::string("\0\0\0\xFF\0\0\0\xFF\0\0\0\xFF", 12))
                                .U8(0x2C)
                                .Le32(0)
                                .Le16(side)
                                .Le16(side)
                                .U8(0)
                                .Text(GifImageData(pixels, 2, false))
                                .Text(";")
                                .Bytes();
    LogCapture log;
    wxLog* previous = wxLog::SetActiveTarget(&log);
    std::string shown = gif;
    const bool admitted = PictureAdmission::Admit(shown, "foliobox.bin#zip:full.gif");
    wxLog::SetActiveTarget(previous);
    ASSERT_TRUE(admitted) << (log.Errors().empty() ? "" : log.Errors()[0]);

    wxMemoryInputStream in(shown.data(), shown.size());
    const wxImage image(in, wxBITMAP_TYPE_ANY);
    ASSERT_TRUE(image.IsOk());
    ASSERT_EQ(image.GetSize(), wxSize(side, side));
    // Wrong pixels are counted and checked once, so that a broken picture gives one failure and
    // not thousands. The map makes colour 0 black and 1, 2 and 3 pure red, green and blue, so one
    // channel at most is FF.
    int wrong = 0;
    for (int i = 0; i < side * side; ++i)
    {
        const int colour = pixels[i];
        const unsigned char* rgb = image.GetData() + 3 * i;
        wrong += rgb[0] != (colour == 1 ? 0xFF : 0) || rgb[1] != (colour == 2 ? 0xFF : 0) ||
                 rgb[2] != (colour == 3 ? 0xFF : 0);
    }
    EXPECT_EQ(wrong, 0);
}

// The toolkit's PNM decoder tests whether bytes are PNM by skipping comment
// lines, one recursive call each: bytes that no admission measured, such
// as a text entry that a page shows as a picture, must not reach that test.
TEST_F(PictureSizeLimitTest, ManyCommentLinesDoNotReachThePnmDecodersOwnTest)
{
    std::string commentLines;
    for (int i = 0; i < 500000; ++i)
        commentLines += "#\n";
    // One that is no PNM and one that is, behind the same comments. Both are loaded through
    // wxImage directly, without Allows or Admit, so the refusal has to come from the registered
    // handlers themselves.
    for (const std::string& bytes :
         {commentLines + "the end\n", commentLines + "P6\n1 1\n255\nabc"})
    {
        // The failure to load is expected; this keeps its messages from the log.
        wxLogNull quiet;
        wxMemoryInputStream in(bytes.data(), bytes.size());
        EXPECT_FALSE(wxImage(in, wxBITMAP_TYPE_ANY).IsOk());
    }
}

// IFF is no format of the view's: its bytes are no picture.
TEST_F(PictureSizeLimitTest, IffIsNotDecoded)
{
    // Well formed as far as its chunks go: the header's length of 20 is 2 + 2 + 16. It must be
    // left alone because no handler for IFF is registered, which is checked below, and not because
    // its chunks are broken.
    const std::string body = PictureBytes()
                                 .Text("ILBM")
                                 .Text("BMHD")
                                 .Be32(20)
                                 .Be16(4)
                                 .Be16(4)
                                 .Zeros(16)
                                 .Text("BODY")
                                 .Be32(16)
                                 .Zeros(16)
                                 .Bytes();
    const std::string iff = PictureBytes()
                                .Text("FORM")
                                .Be32(static_cast<std::uint32_t>(body.size()))
                                .Text(body)
                                .Bytes();
    EXPECT_EQ(wxImage::FindHandler(wxBITMAP_TYPE_IFF), nullptr);
    EXPECT_FALSE(PictureSizeLimit::Declared(iff));
    wxLogNull quiet;
    wxMemoryInputStream in(iff.data(), iff.size());
    EXPECT_FALSE(wxImage(in, wxBITMAP_TYPE_ANY).IsOk());
}

TEST_F(PictureSizeLimitTest, RealPicturesDeclareTheirOwnSize)
{
    // The formats that the toolkit can write. ANI and SVG are not among them, and are covered by
    // crafted bytes in other tests.
    const wxBitmapType types[] = {wxBITMAP_TYPE_BMP, wxBITMAP_TYPE_PNG,  wxBITMAP_TYPE_JPEG,
                                  wxBITMAP_TYPE_GIF, wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_PNM,
                                  wxBITMAP_TYPE_PCX, wxBITMAP_TYPE_ICO,  wxBITMAP_TYPE_CUR,
                                  wxBITMAP_TYPE_TGA, wxBITMAP_TYPE_XPM};
    for (wxBitmapType type : types)
    {
        // Of two colours, in a palette, as the GIF writer takes them.
        wxImage image(37, 23);
        // Width and height are odd and unequal, so a swap shows, and so does a row length taken
        // for the width: a 24-bit BMP pads 37 x 3 = 111 bytes to 112. In the icon formats the
        // stored height is doubled, and must come back as 23.
        image.SetRGB(wxRect(0, 0, 37, 23), 200, 40, 40);
        image.SetRGB(wxRect(0, 0, 10, 10), 20, 40, 200);
        unsigned char red[] = {200, 20}, green[] = {40, 40}, blue[] = {40, 200};
        image.SetPalette(wxPalette(2, red, green, blue));
        wxMemoryOutputStream out;
        ASSERT_TRUE(image.SaveFile(out, type)) << type;
        std::string bytes(out.GetLength(), '\0');
        out.CopyTo(bytes.data(), bytes.size());

        SCOPED_TRACE(wxImage::FindHandler(type)->GetName().ToStdString());
        const std::optional<Size> size = PictureSizeLimit::Declared(bytes);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, 37u);
        EXPECT_EQ(size->height, 23u);
        EXPECT_EQ(size->frames, 1u);
        EXPECT_TRUE(PictureSizeLimit::Allows(bytes, "x"));
    }
}

TEST_F(PictureSizeLimitTest, SvgDecodesAtItsIntrinsicSize)
{
    // Units are turned into pixels at 96 to the inch: 30pt is 30 / 72 x 96 = 40, and 0.79375cm is
    // 0.79375 / 2.54 x 96 = 30. Percentages say nothing of a size by themselves, so the view box
    // gives both sides, and the 50% doesn't halve the height.
    const struct
    {
        const char* attributes;
        int width;
        int height;
    } cases[] = {
        {"width=\"40\" height=\"30\"", 40, 30},
        {"width=\"40px\" height=\"30px\" viewBox=\"0 0 10 10\"", 40, 30},
        {"viewBox=\"0 0 40 30\"", 40, 30},
        {"width=\"100%\" height=\"50%\" viewBox=\"0,0,40,30\"", 40, 30},
        {"width=\"30pt\" height=\"22.5pt\"", 40, 30},
        {"width='1.0583333cm' height='0.79375cm'", 40, 30},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.attributes);
        // The root stands behind a byte order mark, an XML declaration and a DOCTYPE whose entity
        // holds a quoted ">". A scan that ended the DOCTYPE at the first ">" would stop inside it.
        const std::string svg =
            "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
            "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\" [ <!ENTITY a \"b>\"> ]>\n<svg "
            "xmlns=\"http://www.w3.org/2000/svg\" " +
            std::string(c.attributes) +
            "><rect x=\"-5\" y=\"-5\" width=\"1000\" height=\"1000\" fill=\"#0000ff\"/></svg>";
        wxMemoryInputStream in(svg.data(), svg.size());
        wxImage image(in, wxBITMAP_TYPE_ANY);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), wxSize(c.width, c.height));
        // Drawn, and filling the picture.
        EXPECT_EQ(image.GetBlue(c.width / 2, c.height / 2), 255);
        // The rect reaches from -5 to 995 in both directions, so the middle is blue whatever scale
        // the view box sets.
        EXPECT_EQ(image.GetRed(c.width / 2, c.height / 2), 0);
    }
}

TEST_F(PictureSizeLimitTest, SvgWithAUrlLeftOpenIsRefused)
{
    // The rasteriser reads up to 63 characters past an open "url(", past its
    // buffer when the attribute ends first.
    const std::string open = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                             "<rect width=\"8\" height=\"8\" fill=\"url(\"/></svg>";
    // Names a paint that doesn't exist, but closes its bracket: the check is for the missing ")",
    // not for the missing target.
    const std::string closed = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                               "<rect width=\"8\" height=\"8\" fill=\"url(#none)\"/></svg>";
    EXPECT_TRUE(SvgImageHandler::HasOpenUrl(open));
    EXPECT_FALSE(SvgImageHandler::HasOpenUrl(closed));
    wxLogNull quiet;
    wxMemoryInputStream in(open.data(), open.size());
    EXPECT_FALSE(wxImage(in, wxBITMAP_TYPE_ANY).IsOk());
}

TEST_F(PictureSizeLimitTest, SvgGradientsDefinedAfterTheirShapesPaintThem)
{
    // As exporters write logos: the shapes first, their gradients last, one
    // with its stops and one self-closed that takes them from the first.
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"8\" height=\"8\" fill=\"none\">"
        "<rect width=\"8\" height=\"4\" fill=\"url(#a)\"/>"
        "<rect y=\"4\" width=\"8\" height=\"4\" fill=\"url(#b)\"/>"
        "<defs><linearGradient id=\"a\"><stop stop-color=\"#0000ff\"/>"
        "<stop offset=\"1\" stop-color=\"#0000ff\"/></linearGradient>"
        "<radialGradient id=\"b\" xlink:href=\"#a\"/></defs></svg>";
    wxMemoryInputStream in(svg.data(), svg.size());
    wxImage image(in, wxBITMAP_TYPE_ANY);
    ASSERT_TRUE(image.IsOk());
    // Row 1 lies in the first rect and row 6 in the second, which gets its stops through the link
    // to the first gradient. All stops are the same blue, so the result doesn't depend on how a
    // gradient is laid out. With the root's fill of none, a shape whose gradient wasn't found
    // can't pass by chance.
    for (const int y : {1, 6})
    {
        EXPECT_EQ(image.GetBlue(4, y), 255) << y;
        EXPECT_EQ(image.GetRed(4, y), 0) << y;
        // An image without an alpha channel is opaque throughout, so there is nothing to check
        // then.
        if (image.HasAlpha())
        {
            EXPECT_EQ(image.GetAlpha(4, y), 255) << y;
        }
    }
}

}

// The guards of the legacy formats model the faults of one version of the
// toolkit's decoders; built with another, they must be looked at again.
TEST(PictureGuardsTest, ModelTheToolkitVersionThatIsBuiltIn)
{
    // The headers compiled in and the library loaded at run time can be of different versions, so
    // both are compared with the modelled one. The decoders that run are the library's;
    // wxVersionInfo calls its release number micro.
    const wxVersionInfo linked = wxGetLibraryVersionInfo();
    const int modelled[] = {PictureGuards::modelledMajor, PictureGuards::modelledMinor,
                            PictureGuards::modelledRelease};
    const int built[] = {wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER};
    const int running[] = {linked.GetMajor(), linked.GetMinor(), linked.GetMicro()};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(built[i], modelled[i]) << "built with wxWidgets " << wxVERSION_NUM_DOT_STRING;
        EXPECT_EQ(running[i], modelled[i]) << "running " << linked.GetVersionString();
    }
}
