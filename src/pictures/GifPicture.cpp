// Reading a GIF picture with giflib and writing it again.

#include "pictures/GifPicture.h"

#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <memory>
#include <utility>

namespace
{
// The bytes giflib reads, from the start.
struct Reading
{
    // Not owned: the bytes must outlive the giflib handle that reads through this struct.
    std::string_view bytes;
    std::size_t at = 0;
};

// giflib's read callback, which finds its place through the UserData given to DGifOpen. It hands
// over at most what is left, so near the end it returns fewer bytes than asked, down to 0, which
// giflib takes as a read error.
int ReadBytes(GifFileType* gif, GifByteType* into, int count)
{
    auto& reading = *static_cast<Reading*>(gif->UserData);
    // The subtraction can't wrap, since at grows only by what was handed over and so never passes
    // the size. A negative count reads nothing.
    const std::size_t got =
        std::min<std::size_t>(count < 0 ? 0 : count, reading.bytes.size() - reading.at);
    std::memcpy(into, reading.bytes.data() + reading.at, got);
    reading.at += got;
    return static_cast<int>(got);
}

int WriteBytes(GifFileType* gif, const GifByteType* bytes, int count)
{
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

struct CloseReader
{
    // The result of closing is dropped: with only reading done, nothing is lost by it.
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using Reader = std::unique_ptr<GifFileType, CloseReader>;

// giflib keeps the address of reading in the handle, so the caller declares reading before the
// Reader, and it is destroyed after it. The header, the logical screen and the picture's colour
// map are read here already; a failure gives a null Reader and sets error.
Reader Open(Reading& reading, int& error)
{
    error = 0;
    return Reader(DGifOpen(&reading, ReadBytes, &error));
}

// Flattens a map so that colour i starts at byte 3 * i. No map gives an empty vector, which the
// callers take as "uses the picture's colours".
std::vector<std::uint8_t> Colours(const ColorMapObject* map)
{
    std::vector<std::uint8_t> colours;
    if (!map)
        return colours;
    for (int i = 0; i < map->ColorCount; ++i)
    {
        colours.push_back(map->Colors[i].Red);
        colours.push_back(map->Colors[i].Green);
        colours.push_back(map->Colors[i].Blue);
    }
    return colours;
}

// What giflib said, as the end of a sentence.
std::string Failure(std::size_t frame, int error)
{
    // GifErrorString gives null for a code it doesn't know, and the bracketed part is then left
    // out.
    const char* said = GifErrorString(error);
    const std::string giflib = said ? std::string(" (giflib: ") + said + ")" : std::string();
    // Frame 0 stands for a failure before any frame, while opening; frames count from 1.
    if (frame == 0)
        return "it is not a GIF picture that can be read" + giflib;
    return "its frame " + std::to_string(frame) + " is damaged" + giflib;
}

// A colour map of giflib's, padded to a power of two with black, of at
// least entries colours.
struct FreeMap
{
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using Map = std::unique_ptr<ColorMapObject, FreeMap>;

Map MakeMap(const std::vector<std::uint8_t>& colours, int entries)
{
    // Doubles until both entries and the given colours fit, because giflib makes maps only of a
    // power of two. Three colours are 9 bytes: a size of 2 holds 6, so with entries at 2 the map
    // gets 4. With entries at 10 it gets 16, thirteen of them black.
    int size = 2;
    while (size < entries || size * 3 < static_cast<int>(colours.size()))
        size *= 2;
    std::vector<GifColorType> padded(size, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i + 2 < colours.size() && i / 3 < padded.size(); i += 3)
        padded[i / 3] = GifColorType{colours[i], colours[i + 1], colours[i + 2]};
    // giflib copies the colours into the map, so padded may go out of scope.
    return Map(GifMakeMapObject(size, padded.data()));
}

// The rows of an interlaced frame in the order its data holds them.
std::vector<int> RowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    if (!interlaced)
    {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    // Four passes, each with its first row and its step. For a height of 10 they give 0, 8, then
    // 4, then 2, 6, then 1, 3, 5, 7, 9: every row once.
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < height; y += steps[pass])
            rows.push_back(y);
    return rows;
}
}

bool GifPicture::Looks(std::string_view bytes)
{
    // All that the toolkit's GIF decoder checks, and giflib too.
    return bytes.substr(0, 3) == "GIF";
}

std::optional<PictureHeaders::DeclaredSize> GifPicture::Declared(std::string_view bytes,
                                                                 std::uint64_t enough)
{
    if (!Looks(bytes))
        return {};
    Reading reading{bytes};
    int error = 0;
    const Reader gif = Open(reading, error);
    if (!gif)
        return {};
    PictureHeaders::DeclaredSize all;
    GifRecordType record = TERMINATE_RECORD_TYPE;
    // The limit is tested before each record, so the frame that passes enough is still counted
    // whole. A record that can't be read ends the count and keeps what was found up to there.
    while (all.pixels <= enough && DGifGetRecordType(gif.get(), &record) == GIF_OK &&
           record != TERMINATE_RECORD_TYPE)
    {
        GifByteType* block = nullptr;
        if (record == IMAGE_DESC_RECORD_TYPE)
        {
            int codeSize = 0;
            if (DGifGetImageDesc(gif.get()) != GIF_OK)
                break;
            const std::uint64_t width = gif->Image.Width;
            const std::uint64_t height = gif->Image.Height;
            // Counted before the frame's data is passed over, so a frame whose data is cut short
            // still counts with its declared size.
            all.frames += 1;
            all.pixels += width * height;
            all.width = std::max(all.width, width);
            all.height = std::max(all.height, height);
            if (width == 0 || height == 0)
            {
                all.fault = "its frame " + std::to_string(all.frames) + " is " +
                            std::to_string(width) + " x " + std::to_string(height) + " pixels";
                return all;
            }
            // Fetches the compressed data block by block without decoding it, which leaves giflib
            // at the next record.
            if (DGifGetCode(gif.get(), &codeSize, &block) != GIF_OK)
                break;
            while (block && DGifGetCodeNext(gif.get(), &block) == GIF_OK)
                ;
            // giflib sets block to null at the terminator that ends the data, so one still set
            // means that a read failed on the way.
            if (block)
                break;
        }
        else if (record == EXTENSION_RECORD_TYPE)
        {
            int code = 0;
            if (DGifGetExtension(gif.get(), &code, &block) != GIF_OK)
                break;
            while (block && DGifGetExtensionNext(gif.get(), &block) == GIF_OK)
                ;
            if (block)
                break;
        }
    }
    if (all.frames == 0)
        return {};
    return all;
}

std::optional<GifPicture> GifPicture::Decode(std::string_view bytes, std::uint64_t maxPixels,
                                             std::string& reason)
{
    Reading reading{bytes};
    int error = 0;
    const Reader gif = Open(reading, error);
    if (!gif)
    {
        reason = Failure(0, error);
        return {};
    }
    GifPicture picture;
    picture.m_width = gif->SWidth;
    picture.m_height = gif->SHeight;
    picture.m_background = gif->SBackGroundColor;
    picture.m_colours = Colours(gif->SColorMap);

    std::uint64_t pixels = 0;
    // A graphic control block comes before the frame it is for, so its values wait here until an
    // image descriptor is read.
    Frame next; // the timing that the next frame takes
    for (;;)
    {
        GifRecordType record = TERMINATE_RECORD_TYPE;
        // Bytes that don't begin a record after the last whole frame, or its
        // end without the trailer, end the picture, as in other readers.
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK)
        {
            if (!picture.m_frames.empty())
                break;
            reason = Failure(1, gif->Error);
            return {};
        }
        // The trailer ends the picture even when no frame came before it; m_frames is then empty.
        if (record == TERMINATE_RECORD_TYPE)
            break;
        const std::size_t number = picture.m_frames.size() + 1;
        if (record == IMAGE_DESC_RECORD_TYPE)
        {
            if (DGifGetImageDesc(gif.get()) != GIF_OK)
            {
                reason = Failure(number, gif->Error);
                return {};
            }
            Frame frame = next;
            // Back to the defaults, so that a following frame without its own control block
            // doesn't inherit this one's timing or transparency.
            next = Frame();
            frame.left = gif->Image.Left;
            frame.top = gif->Image.Top;
            frame.width = gif->Image.Width;
            frame.height = gif->Image.Height;
            frame.colours = Colours(gif->Image.ColorMap);
            // Widened before multiplying: two sides of 65535 give more than an int holds.
            const std::uint64_t size = std::uint64_t(frame.width) * std::uint64_t(frame.height);
            if (size == 0)
            {
                reason = "its frame " + std::to_string(number) + " is " +
                         std::to_string(frame.width) + " x " + std::to_string(frame.height) +
                         " pixels";
                return {};
            }
            // The total over all frames is checked before this frame's pixels are allocated, so
            // maxPixels bounds the memory as well as the result.
            pixels += size;
            if (pixels > maxPixels)
            {
                reason = "its frames hold more than the limit of " +
                         std::to_string(maxPixels / 1000000) + " megapixels";
                return {};
            }
            frame.pixels.resize(size);
            // Lines come in the order of the data, and each is decoded straight into its place on
            // the screen, so pixels ends up top to bottom whether interlaced or not. A line that
            // fails refuses the whole picture, even after good frames.
            for (const int y : RowOrder(frame.height, gif->Image.Interlace))
                if (DGifGetLine(gif.get(), frame.pixels.data() + std::size_t(y) * frame.width,
                                frame.width) != GIF_OK)
                {
                    reason = Failure(number, gif->Error);
                    return {};
                }
            // Widens the logical screen to hold a frame that sticks out: a screen 10 wide with a
            // frame at left 5, 8 wide, becomes 13.
            picture.m_width = std::max(picture.m_width, frame.left + frame.width);
            picture.m_height = std::max(picture.m_height, frame.top + frame.height);
            picture.m_frames.push_back(std::move(frame));
        }
        else if (record == EXTENSION_RECORD_TYPE)
        {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) != GIF_OK)
            {
                reason = Failure(number, gif->Error);
                return {};
            }
            GraphicsControlBlock control;
            // The first byte of a block is its length, and the data follows. DGifExtensionToGCB
            // refuses a length other than 4, and gives -1 as the transparent colour when the block
            // names none.
            if (code == GRAPHICS_EXT_FUNC_CODE && block &&
                DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            {
                next.timed = true;
                next.delay = control.DelayTime;
                next.disposal = control.DisposalMode;
                next.transparent = control.TransparentColor;
            }
            // Decided now, because the loop below replaces block with the sub-blocks that follow.
            // The length is tested first, so that the comparison reads only bytes the block holds.
            const bool looping = code == APPLICATION_EXT_FUNC_CODE && block && block[0] == 11 &&
                                 (std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0 ||
                                  std::memcmp(block + 1, "ANIMEXTS1.0", 11) == 0);
            while (block)
            {
                if (DGifGetExtensionNext(gif.get(), &block) != GIF_OK)
                {
                    reason = Failure(number, gif->Error);
                    return {};
                }
                // The count is two bytes, low one first: 44 and 1 give 44 + 256 = 300.
                if (looping && block && block[0] >= 3 && block[1] == 1)
                    picture.m_loops = block[2] | block[3] << 8;
            }
        }
    }
    return picture;
}

std::string GifPicture::Encode() const
{
    std::string out;
    int error = 0;
    // A plain pointer, since closing also writes the trailer and its result matters. From here on
    // no path returns before EGifCloseFile.
    GifFileType* gif = EGifOpen(&out, WriteBytes, &error);
    if (!gif)
        return {};
    // Must come before the screen descriptor, with which the signature is written.
    EGifSetGifVersion(gif, true);
    // Every frame has a map that covers its pixels, so that no decoder looks
    // a colour up past the end of one.
    Map global = m_colours.empty() ? Map() : MakeMap(m_colours, 2);
    // The background is an index into the map, so it is held to the last entry: 200 with a map of
    // 4 becomes 3. Without a map it is 0.
    bool written = EGifPutScreenDesc(gif, std::max(m_width, 1), std::max(m_height, 1), 8,
                                     global ? std::min(m_background, global->ColorCount - 1) : 0,
                                     global.get()) == GIF_OK;
    // Tests that a count was read, not that it is nonzero: 0, for ever, is written too.
    if (written && m_loops)
    {
        const GifByteType loops[] = {1, GifByteType(*m_loops & 0xFF), GifByteType(*m_loops >> 8)};
        written = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
                  EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
                  EGifPutExtensionBlock(gif, 3, loops) == GIF_OK &&
                  EGifPutExtensionTrailer(gif) == GIF_OK;
    }
    for (const Frame& frame : m_frames)
    {
        if (!written)
            break;
        if (frame.timed)
        {
            GraphicsControlBlock control;
            control.DisposalMode = frame.disposal;
            control.UserInputFlag = false;
            control.DelayTime = frame.delay;
            control.TransparentColor = frame.transparent;
            GifByteType extension[4];
            const std::size_t length = EGifGCBToExtension(&control, extension);
            written =
                EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK;
        }
        // The highest index plus one is the fewest colours the map needs. Taking the maximum needs
        // a pixel to exist, which holds because Decode refuses frames of size 0.
        const int used = *std::max_element(frame.pixels.begin(), frame.pixels.end()) + 1;
        const std::vector<std::uint8_t>& colours =
            frame.colours.empty() ? m_colours : frame.colours;
        Map local;
        // The shared map serves only a frame without its own whose indices it covers. With 4
        // shared colours and an index of 9, used is 10, and the frame gets a copy padded to 16.
        if (!frame.colours.empty() || !global || global->ColorCount < used)
            local = MakeMap(colours, used);
        // giflib keeps a copy of a frame's own map until the next frame
        // gives one, and forgets it without freeing it when that frame has
        // none (5.2.1): freed here, the writer has nothing to forget.
        if (!local)
            Map(std::exchange(gif->Image.ColorMap, nullptr));
        written = written && EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height,
                                              false, local.get()) == GIF_OK;
        // EGifPutLine takes a writable line, and the frame is const, so each row goes through a
        // copy.
        std::vector<GifPixelType> row(frame.width);
        for (int y = 0; written && y < frame.height; ++y)
        {
            std::copy_n(frame.pixels.begin() + std::size_t(y) * frame.width, frame.width,
                        row.begin());
            written = EGifPutLine(gif, row.data(), frame.width) == GIF_OK;
        }
    }
    // The close stands first in the test so that it runs, and frees the writer, after a failed
    // write too.
    if (EGifCloseFile(gif, &error) != GIF_OK || !written)
        return {};
    return out;
}

wxImage GifPicture::FrameImage(std::size_t index) const
{
    if (index >= m_frames.size())
        return wxImage();
    const Frame& frame = m_frames[index];
    const std::vector<std::uint8_t>& colours = frame.colours.empty() ? m_colours : frame.colours;
    // The data starts uncleared, as the loop below sets each pixel.
    wxImage image(frame.width, frame.height, false);
    unsigned char* rgb = image.GetData();
    if (frame.transparent >= 0)
        image.InitAlpha();
    // Null unless InitAlpha ran, so a frame without a transparent colour stays an image without
    // alpha.
    unsigned char* alpha = image.GetAlpha();
    for (std::size_t i = 0; i < frame.pixels.size(); ++i)
    {
        const std::size_t colour = std::size_t(frame.pixels[i]) * 3;
        // An index past the map shows as black, matching the padding that Encode writes. Index 5
        // starts at byte 15 and needs a map of at least 18 bytes.
        for (std::size_t c = 0; c < 3; ++c)
            rgb[3 * i + c] = colour + 2 < colours.size() ? colours[colour + c] : 0;
        if (alpha)
            alpha[i] = frame.pixels[i] == frame.transparent ? 0 : 255;
    }
    return image;
}
