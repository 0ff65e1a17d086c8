// Every input that fuzzing found a fault with (tests/regressions/TARGET),
// fed through the same path as its fuzz target, so that the fault, were it
// back, shows in the normal tests: a crash, a toolkit assertion, memory past
// a bound, a hang past the test's time limit, an entry of a package that
// can't be read and says nothing about why, a hostile page that isn't shown,
// or is shown whole where a bound of the view's markup should cut it, and a
// picture that isn't refused for the reason its guard gives, or doesn't show
// at its size. Each input has its outcome in a table below, by file name.

#include "ViewerInputs.h"
#include "support/Platform.h"
#include "support/SanitizerScale.h"
#include "support/ViewerTest.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace
{
const std::filesystem::path regressionsFolder = FOLIOBOX_REGRESSIONS;
// What the fuzz targets allow one input (-rss_limit_mb), with the test
// program's own start-up on top.
constexpr double maxPeakMiB = 512 + 128;

struct Regression
{
    std::string target; // package, page or picture
    std::string file;
};

void PrintTo(const Regression& regression, std::ostream* os)
{
    *os << regression.target << "/" << regression.file;
}

std::vector<Regression> Regressions()
{
    std::vector<Regression> found;
    for (const char* target : {"package", "page", "picture"})
    {
        std::error_code error;
        for (const auto& item :
             std::filesystem::directory_iterator(regressionsFolder / target, error))
            if (item.is_regular_file() && item.path().filename().string()[0] != '.')
                found.push_back({target, item.path().filename().string()});
    }
    std::sort(found.begin(), found.end(), [](const Regression& a, const Regression& b) {
        return a.target + "/" + a.file < b.target + "/" + b.file;
    });
    return found;
}

std::string CaseName(const ::testing::TestParamInfo<Regression>& info)
{
    std::string name = info.param.target + "_" + info.param.file;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pages, and the bounds that each goes past, each with the words of its
// warning; those with none go past no bound.
struct PageBounds
{
    const char* file;
    std::vector<const char*> warnings;
};

const PageBounds pageBounds[] = {
    // The toolkit's own parser throws on it, and nothing catches that.
    {"pre-attribute-quote-unclosed", {}},
    // The toolkit lays out every column and row that a cell spans.
    {"cell-spans-99999", {"a cell of the page spans more than 64 rows or columns"}},
    // The toolkit's layout doubles with each level of lists or tables.
    {"lists-nested-30-deep", {"the page nests its lists and tables more than 12 deep"}},
    {"tables-nested-30-deep", {"the page nests its lists and tables more than 12 deep"}},
    // Within the bounds, but each list lays out the lists inside it twice.
    {"lists-nested-12-deep-around-20000-words", {}},
    // The view looks for a place to break a line from each piece of a run
    // without one, and breaks a preformatted line only at its newlines.
    {"empty-elements-between-two-words", {"a line of the page runs more than 128 tags"}},
    {"preformatted-line-of-8000-elements", {"a line of the page runs more than 128 tags"}},
    {"preformatted-fonts-inside-nine-lists",
     {"a line of the page runs more than 128 tags", "the page names more than 32 fonts",
      "the page nests its lists and tables more than 12 deep",
      "the page nests its elements more than 100 deep"}},
    // The parser's work grows with the square of the nesting, and the
    // toolkit's with the depth of its containers.
    // The toolkit looks each new font face up in the system's fonts.
    {"fonts-of-20000-faces", {"the page names more than 32 fonts"}},
    {"divs-nested-200000-deep",
     {"its markup is nested too deeply to read in time",
      "the page nests its elements more than 100 deep"}},
    {"table-of-300-by-300-cells",
     {"a table row of the page has more than 128 cells",
      "a table of the page has more than 20000 cells"}},
    // A hundred inline pictures of 5600 x 5600 pixels took gigabytes, then
    // ended the view. Two take the page's budget of pixels (each is refused
    // when decoded, for its unclosed url(, so that the input stays cheap
    // under the sanitizers), and the others are refused by the budget.
    {"inline-pictures-past-the-page-budget",
     {"together they are larger than the 64 megapixels that the viewer shows of one page"}},
    // Every IMG opened the page, which was prepared again each time.
    {"picture-naming-its-own-page-3000-times", {}},
    // Faults of the page's preparation, which it now reads within bounds.
    {"css-selector-of-thousands-of-parts", {}},
    {"reference-past-unicode", {}},
    {"rem-length-in-style-attribute", {}},
    {"stylesheet-comment-left-open", {}},
    {"stylesheet-braces-before-a-long-selector", {}},
    {"stylesheet-page-text-before-the-first-brace", {}},
    // Lengths past an int, which the page path clamps where it reads them,
    // before adding a margin to a padding or making a size an int.
    {"margin-and-padding-past-an-int", {}},
    {"rem-margin-past-an-int", {}},
    {"list-indent-past-an-int", {}},
    {"font-size-past-an-int", {}},
};

// The packages, and the words of an error that opening them logs.
struct PackageOutcomeRow
{
    const char* file;
    const char* error;
};

const PackageOutcomeRow packageOutcomes[] = {
    {"listing-repeats-entry.zip", "bad zipfile offset to entry"},
    {"local-name-longer-than-catalogue.zip",
     "Can't read foliobox.bin#zip:dir/bar: its headers in the package are damaged."},
};

// The pictures: the words of the error that refuses each, or, for one that
// shows, its size.
struct PictureOutcomeRow
{
    const char* file;
    const char* refusal; // nothing for a picture that shows
    int width = 0;
    int height = 0;
    // For a picture that the Windows program shows where the Linux one
    // refuses it, its size there.
    int windowsWidth = 0;
    int windowsHeight = 0;
};

const PictureOutcomeRow pictureOutcomes[] = {
    // The toolkit's ANI decoder allocated a record for each declared step
    // and frame, read a header cut short from memory it never wrote, and
    // looked the first step's frame up unchecked among the icons it counted
    // its own way. It no longer reads them: the first step's icon, found by
    // the file's chunks, goes to the ICO decoder on its own.
    {"ani-chunk-length-wraps", "it holds no icon to show"},
    {"ani-frame-index-out-of-range", "it holds no icon to show"},
    {"ani-memory-past-limit", "it holds no icon to show"},
    {"ani-icon-read-past-its-chunk", nullptr, 25, 3},
    // GIF is read by giflib, whose refusals these are; the toolkit's decoder
    // overran its tables, leaked or crashed on them.
    {"gif-alphabet-past-table", "its frame 1 is damaged (giflib: Failed to read"},
    {"gif-damaged-frame-leaks", "its frame 1 is damaged (giflib: Image is defective"},
    {"gif-data-ends-where-a-block-length-should-be",
     "its frame 1 is damaged (giflib: Wrong record type"},
    {"gif-dgif-segv", "its frame 1 is damaged (giflib: Image is defective"},
    {"gif-frame-cut-short-before-code-size", "its frame 1 is damaged (giflib: Wrong record type"},
    {"gif-rest-decoded-after-animation-fails",
     "its frame 1 is damaged (giflib: Image is defective"},
    {"gif-settype-invalid-image", "its frame 1 is 6405 x 0 pixels"},
    // giflib forgot, without freeing it, its copy of the first frame's own
    // map when the second frame had none.
    {"gif-second-frame-without-its-own-map", nullptr, 1, 1},
    // "GIF" without a version is all the toolkit's decoder looks for.
    {"gif-stamp-without-version", "its frame 1 is damaged (giflib: Wrong record type"},
    // A code table left full without a clear code, as GIF allows.
    {"gif-code-table-full-without-clear", nullptr, 160, 160},
    // A text entry, converted to UTF-8, that a page shows as a picture.
    {"gif-in-text-entry-after-conversion",
     "GIF: the picture can't be shown: its frame 1 is damaged (giflib: Wrong record type"},
    {"ico-getdata-invalid-image", "it declares a picture of 1 x 0 pixels"},
    // The decoder looks 4- and 8-bit pixels up in the colour table unchecked.
    {"ico-colour-table-shorter-than-its-pixels",
     "its colour table holds 2 colours, fewer than its pixels can name"},
    {"pcx-line-shorter-than-width", "its lines hold fewer bytes than its width"},
    // Refused by the PCX decoder, then by the TGA decoder, on the same image.
    {"pcx-refused-then-tga-reads-null-image", "TGA: couldn't allocate memory"},
    {"pcx-refused-then-tga-reads-null-image-2", "TGA: couldn't allocate memory"},
    // The toolkit's PNM decoder ends a comment line at a NUL byte too, and
    // asserts on what it then makes of the header.
    {"pnm-comment-ended-by-nul", "its header is not plain text"},
    {"pnm-header-not-plain-text", "its header is not plain text"},
    {"pnm-largest-value-zero", "its header is not plain text"},
    {"pnm-of-no-size", "its header is not plain text"},
    {"svg-url-not-closed", "SVG: the picture is damaged: a url( in it isn't closed."},
    // The rasteriser strokes each dash on its own: these are drawn solid.
    {"svg-dashes-along-a-long-line", nullptr, 300, 150},
    {"svg-dashes-in-nested-pictures", nullptr, 2, 150},
    {"tga-header-cut-short", "its header is cut short"},
    {"tga-indexed-without-colour-map", "its pixels refer to a colour map that it doesn't hold"},
    {"xpm-64-characters-per-pixel", "its pixels take 3200 characters each"},
    // Two colour keys that the decoder reads as the same asserts in it: two
    // bytes that aren't UTF-8 both become an empty key, where the Windows
    // program reads them in its code page as two.
    {"xpm-colours-of-one-key", "XPM: the picture defines one of its colours twice.", 0, 0, 1, 3},
    {"xpm-string-copied-onto-itself", "XPM: the picture defines one of its colours twice."},
    {"xpm-unterminated-string", "XPM: incorrect header format!"},
};

// The files that the tables name for a target.
std::set<std::string> Listed(const std::string& target)
{
    std::set<std::string> files;
    if (target == "page")
        for (const PageBounds& page : pageBounds)
            files.insert(page.file);
    if (target == "package")
        for (const PackageOutcomeRow& row : packageOutcomes)
            files.insert(row.file);
    if (target == "picture")
        for (const PictureOutcomeRow& row : pictureOutcomes)
            files.insert(row.file);
    return files;
}

template <typename Row, std::size_t count>
const Row* Find(const Row (&rows)[count], const std::string& file)
{
    for (const Row& row : rows)
        if (file == row.file)
            return &row;
    return nullptr;
}

bool AnyContains(const std::vector<wxString>& messages, const char* words)
{
    return std::any_of(messages.begin(), messages.end(),
                       [&](const wxString& message) { return message.Contains(words); });
}

std::string Joined(const std::vector<wxString>& messages)
{
    std::string joined;
    for (const wxString& message : messages)
        joined += (joined.empty() ? "" : " | ") + message.utf8_string();
    return joined.empty() ? "none" : joined;
}

class FuzzRegressionTest : public ViewerTest, public ::testing::WithParamInterface<Regression>
{
};
}

// Each file of the regressions has its row, and each row its file; the
// folder is the source tree's, whose path the build compiles in, and on CI
// it must be there.
TEST(FuzzRegressions, EveryInputHasItsOutcomeAndEveryOutcomeItsInput)
{
    if (!std::filesystem::is_directory(regressionsFolder))
    {
        const char* ci = std::getenv("CI");
        if (ci && std::string(ci) == "true")
            FAIL() << "no regressions folder at " << regressionsFolder;
        GTEST_SKIP() << "no regressions folder at " << regressionsFolder;
    }
    for (const char* target : {"package", "page", "picture"})
    {
        std::set<std::string> found;
        for (const Regression& regression : Regressions())
            if (regression.target == target)
                found.insert(regression.file);
        const std::set<std::string> listed = Listed(target);
        for (const std::string& file : found)
            EXPECT_TRUE(listed.count(file)) << target << "/" << file << " has no outcome listed";
        for (const std::string& file : listed)
            EXPECT_TRUE(found.count(file)) << target << "/" << file << " is listed but missing";
    }
}

TEST_P(FuzzRegressionTest, ReadsWithinBoundsAndReportsWhatItRefuses)
{
    const Regression& regression = GetParam();
    const std::string input =
        ReadWholeFile(regressionsFolder / regression.target / regression.file);
    if (regression.target == "package")
    {
        const PackageOutcomeRow* row = Find(packageOutcomes, regression.file);
        ASSERT_TRUE(row) << "no outcome listed";
        std::vector<wxString> errors;
        for (const EntryOutcome& entry : OpenPackageAsViewer(input).catalogue)
        {
            if (Addressable(entry.location))
            {
                EXPECT_TRUE(entry.opened || !entry.errors.empty())
                    << entry.location << " can't be opened, and nothing says why";
            }
            errors.insert(errors.end(), entry.errors.begin(), entry.errors.end());
        }
        EXPECT_TRUE(AnyContains(errors, row->error))
            << "no error says \"" << row->error << "\"; errors: " << Joined(errors);
    }
    else if (regression.target == "page")
    {
        const PageBounds* row = Find(pageBounds, regression.file);
        ASSERT_TRUE(row) << "no outcome listed";
        const PageOutcome page = ParsePageAsViewer(input);
        EXPECT_TRUE(page.shown) << "the page isn't shown";
        EXPECT_TRUE(page.preparedInUtf8) << "the page doesn't reach the view in UTF-8";
        const std::vector<const char*>& bounds = row->warnings;
        for (const char* words : bounds)
        {
            EXPECT_TRUE(AnyContains(page.warnings, words))
                << "no warning says \"" << words << "\"; warnings: " << Joined(page.warnings);
        }
        if (bounds.empty())
        {
            EXPECT_FALSE(AnyContains(page.warnings, "is shown in part"))
                << "warnings: " << Joined(page.warnings);
        }
    }
    else
    {
        const PictureOutcomeRow* row = Find(pictureOutcomes, regression.file);
        ASSERT_TRUE(row) << "no outcome listed";
        const PictureOutcome picture = DecodePictureAsViewer(input);
        if (row->windowsWidth > 0 && Platform::current != Platform::Kind::Linux)
        {
            EXPECT_TRUE(picture.shown) << "errors: " << Joined(picture.errors);
            EXPECT_EQ(picture.width, row->windowsWidth);
            EXPECT_EQ(picture.height, row->windowsHeight);
        }
        else if (row->refusal)
        {
            EXPECT_FALSE(picture.shown) << "shown at " << picture.width << " x " << picture.height;
            EXPECT_TRUE(AnyContains(picture.errors, row->refusal))
                << "no error says \"" << row->refusal << "\"; errors: " << Joined(picture.errors);
        }
        else
        {
            EXPECT_TRUE(picture.shown) << "errors: " << Joined(picture.errors);
            EXPECT_EQ(picture.width, row->width);
            EXPECT_EQ(picture.height, row->height);
        }
    }
    EXPECT_LT(Platform::PeakMemoryMiB(), maxPeakMiB * sanitizerMemoryScale);
}

INSTANTIATE_TEST_SUITE_P(Found, FuzzRegressionTest, ::testing::ValuesIn(Regressions()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzRegressionTest);
