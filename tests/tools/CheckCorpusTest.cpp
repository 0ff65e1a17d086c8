// foliobox-check on every archive of the corpus of damaged and hostile ZIP
// files: no crash, no hang (the test's time limit), and for the entries whose
// fate the viewer's corpus test pins, the same reason.

#include "ToolRun.h"
#include "support/KnownCorpusEntries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace
{
const std::filesystem::path corpusFolder = FOLIOBOX_BADZIP_CORPUS;

std::vector<std::string> CorpusFiles()
{
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(corpusFolder, error))
        if (item.path().extension() == ".zip")
            files.push_back(item.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string CaseName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param.substr(0, info.param.size() - 4);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

class CheckCorpusTest : public ::testing::TestWithParam<std::string>
{
};
}

TEST_P(CheckCorpusTest, ChecksWithoutCrashOrHangAndGivesTheViewersReasons)
{
    const std::string file = GetParam();
    const ToolRun run = RunTool(FOLIOBOX_CHECK, {"--quiet", (corpusFolder / file).string()});
    // None of the archives holds a home page, which is an error.
    EXPECT_EQ(run.status, 1) << run.err;
    for (const KnownCorpusEntry& known : knownCorpusEntries)
    {
        if (file != known.file)
            continue;
        const std::string prefix = std::string(known.entry) + ": error: ";
        const bool refused =
            run.out.find("\n" + prefix) != std::string::npos || run.out.rfind(prefix, 0) == 0;
        if (known.error)
            EXPECT_NE(run.out.find(prefix + "the viewer can't read this entry: " + known.error +
                                   " [unreadable-entry]"),
                      std::string::npos)
                << run.out;
        else
            EXPECT_FALSE(refused) << run.out;
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, CheckCorpusTest, ::testing::ValuesIn(CorpusFiles()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CheckCorpusTest);
