/*
 * Checks the HTML help pages in the source tree against the keywords that name them, against one
 * another and against the copy made by the build. Small helpers list folders, read files and pull
 * strings out of them by regular expression, and the tests combine these without changing any
 * shared state, so they can run in any order. The two directory macros have to be defined by the
 * build. Pages and sources are searched as plain text, not parsed, so a link or keyword inside a
 * comment counts too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace brenvale {
namespace {

namespace fs = std::filesystem;

// Keywords already begin with "HTML/", so they are joined to "help" and not to this path.
const fs::path HelpPages = fs::path(BRENVALE_SOURCE_DIR) / "help" / "HTML";

// Binary mode keeps every byte as stored, which the comparison with the copied pages relies on. A
// file that cannot be opened reads as empty text, not as an error.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Subfolders are not searched, the extension has to be lower case, and the order of the result is
// unspecified. A missing folder throws, which fails the calling test.
std::vector<fs::path> PagesIn(const fs::path& folder) {
    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".html") {
            pages.push_back(entry.path());
        }
    }
    return pages;
}

// Every href and src of a page, as written.
std::vector<std::string> LinksOf(const std::string& page) {
    // The delimiter "re" is needed because the pattern itself contains a parenthesis followed by a
    // quote, which would end a plain raw string. Only values in double quotes are found.
    static const std::regex link(R"re((?:href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
    std::vector<std::string> links;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), link);
         it != std::sregex_iterator(); ++it) {
        links.push_back((*it)[1].str());
    }
    return links;
}

// The keywords of the Help menu, of F1 on the main window's fields and grids, of the
// hydrograph generator's fields and of the bridge/roadway window's grids.
const char* const RequiredKeywords[] = {
    "HTML/onhelp.html",      "HTML/glossary.html",    "HTML/intro.html",
    "HTML/intro_scour.html", "HTML/description.html", "HTML/revisions.html",
    "HTML/TH2001.html",      "HTML/TH2002.html",      "HTML/TH2003.html",
    "HTML/TH2004.html",      "HTML/TH2005.html",      "HTML/TH2006.html",
    "HTML/TH2007.html",      "HTML/TH2008.html",      "HTML/TH2009.html",
    "HTML/TH2010.html",      "HTML/TH2011.html",      "HTML/TH2013.html",
    "HTML/TH2015.html",      "HTML/TH2017.html",      "HTML/TH2018.html",
    "HTML/TH2029.html",      "HTML/D50.html",         "HTML/ChannelWidth.html",
    "HTML/OverrideCV.html",  "HTML/CVSelUser.html",   "HTML/MaxRateOfScour.html",
    "HTML/TH2020.html",      "HTML/TH2021.html",      "HTML/TH2022.html",
    "HTML/TH2023.html",      "HTML/TH2024.html",      "HTML/TH2025.html",
    "HTML/TH2026.html",      "HTML/TH2027.html",      "HTML/TH2028.html",
};

// Every "HTML/....html" keyword written in the program's sources.
std::set<std::string> KeywordsInSources() {
    // The quotes belong to the match, so the keyword has to fill a whole string literal; group 1
    // then drops them.
    static const std::regex keyword(R"re("(HTML/[A-Za-z0-9_]+\.html)")re");
    std::set<std::string> keywords;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(BRENVALE_SOURCE_DIR) / "src")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") {
            continue;
        }
        const std::string text = ReadText(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), keyword);
             it != std::sregex_iterator(); ++it) {
            keywords.insert((*it)[1].str());
        }
    }
    return keywords;
}

TEST(HelpPagesTest, EveryKeywordHasItsPage) {
    // The set merges both lists: a required page is tested even if no literal in the sources names
    // it, and one named in both is tested once.
    std::set<std::string> keywords(std::begin(RequiredKeywords), std::end(RequiredKeywords));
    const std::set<std::string> used = KeywordsInSources();
    keywords.insert(used.begin(), used.end());
    for (const std::string& keyword : keywords) {
        const fs::path page = fs::path(BRENVALE_SOURCE_DIR) / "help" / keyword;
        EXPECT_TRUE(fs::is_regular_file(page)) << keyword;
    }
}

TEST(HelpPagesTest, LinksResolveAndStayInTheHelpFolder) {
    const std::vector<fs::path> pages = PagesIn(HelpPages);
    // Stops here if pages are missing, since the loop below would pass on an empty folder without
    // checking anything.
    ASSERT_GE(pages.size(), std::size(RequiredKeywords));
    for (const fs::path& page : pages) {
        const std::string text = ReadText(page);
        EXPECT_NE(text.find("<title>"), std::string::npos) << page;
        EXPECT_NE(text.find("href=\"help.css\""), std::string::npos) << page;
        for (std::string link : LinksOf(text)) {
            // A colon means a scheme such as "http:" or "mailto:". The test comes before the
            // fragment is cut off, so it covers the link as written.
            EXPECT_EQ(link.find(':'), std::string::npos) << page << ": " << link;
            EXPECT_FALSE(link.starts_with("/")) << page << ": " << link;
            // "D50.html#top" becomes "D50.html", while "#top" becomes empty, points into the page
            // itself and needs no file. Without a '#', find gives npos and the whole link stays.
            link = link.substr(0, link.find('#'));
            if (!link.empty()) {
                EXPECT_TRUE(fs::is_regular_file(page.parent_path() / link)) << page << ": " << link;
            }
        }
    }
}

// Walks the links depth first from index.html, with open as the stack of pages still to be read.
TEST(HelpPagesTest, EveryPageIsReachableFromTheContents) {
    std::set<std::string> reached = {"index.html"};
    std::vector<std::string> open = {"index.html"};
    while (!open.empty()) {
        const std::string page = open.back();
        open.pop_back();
        for (const std::string& link : LinksOf(ReadText(HelpPages / page))) {
            const std::string target = link.substr(0, link.find('#'));
            // The insert comes last, so only existing pages are recorded, and it succeeds once per
            // name. Pages that link to each other are therefore pushed once and the loop ends.
            if (target.ends_with(".html") && fs::is_regular_file(HelpPages / target) &&
                reached.insert(target).second) {
                open.push_back(target);
            }
        }
    }
    for (const fs::path& page : PagesIn(HelpPages)) {
        EXPECT_TRUE(reached.count(page.filename().string())) << page;
    }
}

TEST(HelpPagesTest, TheBuildCopiesTheFolderBesideThePrograms) {
    const fs::path copy = fs::path(BRENVALE_HELP_COPY_DIR) / "HTML";
    for (const fs::path& page : PagesIn(HelpPages)) {
        // Comparing inside EXPECT_TRUE keeps the text of two whole pages out of the failure
        // message.
        EXPECT_TRUE(ReadText(copy / page.filename()) == ReadText(page)) << page;
    }
    EXPECT_TRUE(fs::is_regular_file(copy / "help.css"));
}

}  // namespace
}  // namespace brenvale
