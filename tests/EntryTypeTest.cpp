// The MIME type that each kind of entry name gets, with the program's picture
// decoders registered as start-up registers them.

#include "package/EntryType.h"
#include "pictures/PictureDecoders.h"
#include "support/WxPrinters.h"

#include <gtest/gtest.h>

// Runs a table of entry names through EntryType::Of and compares each result with the MIME type
// beside it. Pictures, pages and text share the one table, and names whose extension is neither a
// page's nor a picture's, or that have none, are expected as text/plain.
TEST(EntryTypeTest, PagesPicturesAndTextByExtensionInAnyCase)
{
    // Has to precede the lookups, so that each of them sees the registered decoders.
    RegisterPictureDecoders();
    const struct
    {
        const char* name;
        const char* type;
    } entries[] = {
        {"main.htm", "text/html"},   {"parts/One.HTML", "text/html"},
        {"notes.txt", "text/plain"}, {"README", "text/plain"},
        {"style.css", "text/plain"}, {"dir.v2/file", "text/plain"},
        {"a.png", "image/png"},      {"a.JPG", "image/jpeg"},
        {"a.jpeg", "image/jpeg"},    {"a.gif", "image/gif"},
        {"a.bmp", "image/x-bmp"},    {"a.tif", "image/tiff"},
        {"a.TIFF", "image/tiff"},    {"a.pnm", "image/pnm"},
        {"a.ppm", "image/pnm"},      {"a.pcx", "image/pcx"},
        {"a.ico", "image/x-ico"},    {"a.cur", "image/x-cur"},
        {"a.ani", "image/x-ani"},    {"a.tga", "image/tga"},
        {"a.xpm", "image/xpm"},      {"logo.SVG", "image/svg+xml"},
    };
    // A mismatch doesn't stop the loop, and the name is printed to tell the rows apart.
    for (const auto& entry : entries)
        EXPECT_EQ(EntryType::Of(entry.name), entry.type) << entry.name;
}
