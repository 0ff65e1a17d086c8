// Every input that fuzzing found a fault with (tests/regressions/TARGET),
// fed through the same path as its fuzz target, so that the fault, were it
// back, shows in the normal tests: a crash, a toolkit assertion, memory past
// a bound, a hang past the test's time limit, an entry of a package that
// can't be read and says nothing about why, or a hostile page that isn't
// shown, or is shown whole where a bound of the view's markup should cut it.

#include "ViewerInputs.h"
#include "support/Platform.h"
#include "support/SanitizerScale.h"
#include "support/ViewerTest.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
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

// The hostile pages, and the bounds that each goes past, each with the words
// of its warning; a page of regressions/page that isn't listed goes past
// none.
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
};

const PageBounds* HostilePage(const std::string& file)
{
    for (const PageBounds& page : pageBounds)
        if (file == page.file)
            return &page;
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

TEST_P(FuzzRegressionTest, ReadsWithinBoundsAndReportsWhatItRefuses)
{
    const Regression& regression = GetParam();
    const std::string input =
        ReadWholeFile(regressionsFolder / regression.target / regression.file);
    if (regression.target == "package")
    {
        for (const EntryOutcome& entry : OpenPackageAsViewer(input).catalogue)
            if (Addressable(entry.location))
            {
                EXPECT_TRUE(entry.opened || !entry.errors.empty())
                    << entry.location << " can't be opened, and nothing says why";
            }
    }
    else if (regression.target == "page")
    {
        const PageBounds* hostile = HostilePage(regression.file);
        if (hostile && Platform::current != Platform::Kind::Linux)
            GTEST_SKIP() << "the Windows program shows a page's own markup, without the bounds";
        const PageOutcome page = ParsePageAsViewer(input);
        EXPECT_TRUE(page.shown) << "the page isn't shown";
        EXPECT_TRUE(page.preparedInUtf8) << "the page doesn't reach the view in UTF-8";
        const std::vector<const char*> bounds =
            hostile ? hostile->warnings : std::vector<const char*>();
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
        DecodePictureAsViewer(input);
    EXPECT_LT(Platform::PeakMemoryMiB(), maxPeakMiB * sanitizerMemoryScale);
}

INSTANTIATE_TEST_SUITE_P(Found, FuzzRegressionTest, ::testing::ValuesIn(Regressions()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzRegressionTest);
