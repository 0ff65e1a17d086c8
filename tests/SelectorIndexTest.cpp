// The styles that the index of selectors gives the elements of real pages
// are those that matching every selector against every element gives, as
// the CSS engine's own pass tries them, element by element; and styles
// computed on many threads are those of one. The pages are the sample's,
// the page regressions', and those of Debian's documentation sets when they
// are installed (a set that isn't is skipped), each with its own stylesheets.

#include "page/HtmlTree.h"
#include "page/LinkTargets.h"
#include "page/PageCharset.h"
#include "page/PageStyles.h"
#include "page/ViewMarkup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
struct StyledSet
{
    const char* name;
    const char* folder;
    bool installed; // whether the set comes with the sources, or may be missing
};

const StyledSet sets[] = {
    {"Sample", FOLIOBOX_SAMPLE_PAGES, true},
    {"PageRegressions", FOLIOBOX_REGRESSIONS "/page", true},
    {"Python", "/usr/share/doc/python3.11/html", false},
    {"SQLite", "/usr/share/doc/sqlite3", false},
    {"Gtk3", "/usr/share/gtk-doc/html/gtk3", false},
    {"NodeJs", "/usr/share/doc/nodejs/api", false},
};

// Pages of a set, spread over it in the order of their names, and none
// larger than this: matching every selector against every element of a set's
// largest pages takes seconds each.
constexpr std::size_t pagesOfASet = 24;
constexpr std::uintmax_t largestPage = 512 * 1024;
// Enough threads that a page of a few ten thousand elements is split.
constexpr unsigned threads = 8;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsPage(const fs::path& path, bool anyName)
{
    const std::string extension = path.extension().string();
    return anyName || extension == ".htm" || extension == ".html";
}

// The set's pages, as entry names relative to its folder.
std::vector<std::string> PagesOf(const StyledSet& set)
{
    std::vector<std::string> pages;
    const bool anyName = set.installed && std::string(set.name) == "PageRegressions";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(set.folder))
        if (entry.is_regular_file() && entry.file_size() <= largestPage &&
            IsPage(entry.path(), anyName))
            pages.push_back(entry.path().lexically_relative(set.folder).generic_string());
    std::sort(pages.begin(), pages.end());
    if (pages.size() <= pagesOfASet)
        return pages;
    std::vector<std::string> spread;
    for (std::size_t i = 0; i < pagesOfASet; ++i)
        spread.push_back(pages[i * pages.size() / pagesOfASet]);
    return spread;
}

StyleContainer::StylesheetLoader LoaderIn(const fs::path& folder)
{
    return [folder](const std::string& url, const std::string& baseUrl,
                    unsigned) -> std::optional<StyleContainer::Stylesheet> {
        const std::optional<std::string> entry = ResolveEntry(baseUrl, url);
        if (!entry || !fs::is_regular_file(folder / *entry))
            return std::nullopt;
        return StyleContainer::Stylesheet{
            PageCharset::ForSystem().TextToUtf8(ReadFile(folder / *entry)), *entry};
    };
}

// Calls visit with each element of the tree.
template <typename Visit>
void ForEachElement(const GumboNode& root, Visit visit)
{
    std::vector<const GumboNode*> pending{&root};
    while (!pending.empty())
    {
        const GumboNode* node = pending.back();
        pending.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT)
            continue;
        visit(*node);
        const GumboVector& children = node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i)
            pending.push_back(static_cast<const GumboNode*>(children.data[i]));
    }
}

std::string CaseName(const ::testing::TestParamInfo<StyledSet>& info)
{
    return info.param.name;
}

class SelectorIndexTest : public ::testing::TestWithParam<StyledSet>
{
};
}

TEST_P(SelectorIndexTest, StylesEqualThoseOfMatchingEverySelector)
{
    const StyledSet& set = GetParam();
    if (!fs::is_directory(set.folder))
    {
        ASSERT_FALSE(set.installed) << set.folder << " comes with the sources";
        GTEST_SKIP() << set.folder << " isn't installed";
    }
    const std::vector<std::string> pages = PagesOf(set);
    ASSERT_FALSE(pages.empty()) << "no pages in " << set.folder;
    const PageLimits limits;
    std::size_t compared = 0;
    for (const std::string& entry : pages)
    {
        SCOPED_TRACE(entry);
        const HtmlTree tree(
            PageCharset::ForSystem().PageToUtf8(ReadFile(fs::path(set.folder) / entry)));
        auto styles = [&](unsigned count, PageStyles::Matching matching) {
            return std::make_unique<PageStyles>(tree, entry, 1280, LoaderIn(set.folder),
                                                limits.elements, limits.depth, count, matching);
        };
        const auto indexed = styles(1, PageStyles::Matching::Indexed);
        const auto threaded = styles(threads, PageStyles::Matching::Indexed);
        const auto every = styles(1, PageStyles::Matching::EverySelector);
        int mismatches = 0;
        ForEachElement(tree.Root(), [&](const GumboNode& node) {
            const ElementStyle* style = indexed->Of(node);
            ASSERT_EQ(style == nullptr, every->Of(node) == nullptr);
            ASSERT_EQ(style == nullptr, threaded->Of(node) == nullptr);
            if (!style)
                return;
            ++compared;
            if (mismatches < 5 &&
                (!(*style == *every->Of(node)) || !(*style == *threaded->Of(node))))
            {
                ++mismatches;
                ADD_FAILURE() << "the <" << gumbo_normalized_tagname(node.v.element.tag)
                              << "> of line " << node.v.element.start_pos.line
                              << (*style == *every->Of(node) ? " is styled otherwise on threads"
                                                             : " is styled otherwise by the index");
            }
        });
    }
    EXPECT_GT(compared, 0u);
}

INSTANTIATE_TEST_SUITE_P(Sets, SelectorIndexTest, ::testing::ValuesIn(sets), CaseName);
