// Every input that fuzzing found a fault with (tests/regressions/TARGET),
// fed through the same path as its fuzz target, so that the fault, were it
// back, shows in the normal tests: a crash, a toolkit assertion, memory past
// a bound, a hang past the test's time limit, or an entry of a package that
// can't be read and says nothing about why.

#include "support/ViewerTest.h"

#include "ViewerInputs.h"
#include "support/Platform.h"
#include "support/SanitizerScale.h"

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
        for (const auto& item : std::filesystem::directory_iterator(regressionsFolder / target, error))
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

class FuzzRegressionTest : public ViewerTest, public ::testing::WithParamInterface<Regression>
{
};
}

TEST_P(FuzzRegressionTest, ReadsWithinBoundsAndReportsWhatItRefuses)
{
    const Regression& regression = GetParam();
    const std::string input = ReadWholeFile(regressionsFolder / regression.target / regression.file);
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
        ParsePageAsViewer(input);
    else
        DecodePictureAsViewer(input);
    EXPECT_LT(Platform::PeakMemoryMiB(), maxPeakMiB * sanitizerMemoryScale);
}

INSTANTIATE_TEST_SUITE_P(Found, FuzzRegressionTest, ::testing::ValuesIn(Regressions()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzRegressionTest);
