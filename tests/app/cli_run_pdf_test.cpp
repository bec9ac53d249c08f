// run --pdf: the report's pages read back from the PDF with the poppler tools.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/cli_commands.h"
#include "common/safe_file.h"
#include "engine/report_writer.h"
#include "support/folder_test.h"
#include "support/run_cli.h"
#include "support/sample_inputs.h"
#include "support/shell.h"

namespace brenvale {
namespace {

using test::PagesOf;
using test::Shell;

namespace fs = std::filesystem;

using test::CliResult;
const auto RunCli = test::Cli;

// Splitting at white space makes two texts comparable whatever their spacing and line breaks,
// which pdftotext need not keep as the report has them.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The report's lines split into pages at its page-break lines.
std::vector<std::vector<std::string>> ReportPages(const std::string& report) {
    // Starting with one empty page gives the lines ahead of the first break a place, so a report
    // with n page-break lines yields n + 1 pages; the break lines themselves are dropped.
    std::vector<std::vector<std::string>> pages(1);
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (line == PageBreakLine) {
            pages.emplace_back();
        } else {
            pages.back().push_back(line);
        }
    }
    return pages;
}

class RunPdfTest : public test::FolderTest {
  protected:
    std::string Info(const std::string& pdf) const { return Shell("/usr/bin/pdfinfo " + pdf); }
    // The page number counts from 1, and giving it as both first and last page limits the text to
    // that page; the closing dash sends it to standard output.
    std::string PageText(const std::string& pdf, size_t page) const {
        const std::string n = std::to_string(page);
        return Shell("/usr/bin/pdftotext -raw -f " + n + " -l " + n + " " + pdf + " -");
    }
};

// Every page holds its header and exactly the words of the report's lines between two
// page-break lines, as text: nothing runs off the paper.
TEST_F(RunPdfTest, PagesHoldTheReportPageByPage) {
    // A point is 1/72 inch, so 612 x 792 is letter paper of 8.5 by 11 inches upright; the scour
    // report is expected on the same paper turned sideways.
    const struct {
        bool scour;
        const char* size;
    } cases[] = {{false, "612 x 792 pts (letter)"}, {true, "792 x 612 pts (letter)"}};
    const std::string project = "examples/oyster-creek.brv";
    for (const auto& c : cases) {
        const std::string pdf = Path(c.scour ? "scour.pdf" : "routing.pdf");
        std::vector<std::string> args = {"run",   "--timestamp", "12/15/2024 10:20:30",
                                         "--pdf", pdf,           project};
        if (c.scour) {
            // The option goes in right after the command, so the last three arguments stay --pdf,
            // its file and the project, which the erase below counts on.
            args.insert(args.begin() + 1, "--scour");
        }
        const CliResult result = RunCli(args);
        ASSERT_EQ(result.code, 0) << result.err;
        args.erase(args.end() - 3, args.end() - 1);
        EXPECT_EQ(RunCli(args).out, result.out);  // the report as without --pdf

        const auto pages = ReportPages(result.out);
        // The page count comes from the report itself; asking for more than five makes sure that
        // page breaks were found before the pages are compared one by one.
        ASSERT_GT(pages.size(), 5u);
        const std::string info = Info(pdf);
        EXPECT_EQ(PagesOf(info), static_cast<int>(pages.size())) << info;
        EXPECT_NE(info.find(c.size), std::string::npos) << info;
        for (size_t p = 0; p < pages.size(); ++p) {
            // The PDF puts this header above the report's lines; its pages are numbered from 1
            // while p starts at 0.
            std::string expected =
                project + " 12/15/2024 10:20:30 Page:" + std::to_string(p + 1) + "\n";
            for (const std::string& line : pages[p]) {
                expected += line + "\n";
            }
            EXPECT_EQ(Words(PageText(pdf, p + 1)), Words(expected)) << "page " << p + 1;
        }
    }
}

// A failed run keeps the pages and the table of an earlier run that went well, and makes none
// where there were none; its report's lines still go out.
TEST_F(RunPdfTest, FailedRunReplacesNoOutputAndExitsOne) {
    const std::string project = Path("midway.brv");
    // This project is read without error and fails in the middle of its computation, when the
    // report has already begun.
    std::ofstream(project, std::ios::binary)
        << "T\r\n1\r\n0\r\n1\r\n0.5\r\n-3\r\n0.5\r\n-5\r\n24\r\n0\r\n5\r\n2.6 0.8\r\n"
           "0.01,9,false,Empty,2\r\n1\r\n0 2 2 0\r\n-4 0\r\n4 800\r\n-4 0\r\n4 80\r\n";
    const std::string pdf = Path("midway.pdf");
    const std::string csv = Path("midway.csv");
    ASSERT_EQ(RunCli({"run", "--pdf", pdf, "--csv", csv, "examples/oyster-creek.brv"}).code, 0);
    const std::string pages = ReadWholeFile(pdf);
    const std::string table = ReadWholeFile(csv);
    const CliResult result =
        RunCli({"run", "--scour", "--timestamp", "T", "--pdf", pdf, "--csv", csv, project});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err, "error: Error in x^y with x negative and y not an integer\n");
    EXPECT_NE(result.out.find("Time stamp: T"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(pdf), pages);
    EXPECT_EQ(ReadWholeFile(csv), table);

    // No earlier file exists under this name, so the failed run must not leave an empty or partial
    // one behind.
    const std::string empty = Path("empty.pdf");
    const CliResult missing = RunCli({"run", "--pdf", empty, Path("none.brv")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_FALSE(fs::exists(empty));
    for (const auto& entry : fs::directory_iterator(folder_)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".brenvale-save-"));
    }
}

// A bad output path shows only on writing, so it exits with 1 after the report is out, while a
// faulty command line exits with 2.
TEST_F(RunPdfTest, UnwritablePdfIsAnErrorAfterTheReport) {
    const CliResult result = RunCli({"run", "--timestamp", "T", "--pdf",
                                     Path("missing/folder/x.pdf"), "examples/oyster-creek.brv"});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.out.find("Time stamp: T\n"), std::string::npos);
    EXPECT_EQ(result.err.rfind("error: ", 0), 0u) << result.err;
    // --pdf takes the project's name as its value here, which leaves no project to run.
    EXPECT_EQ(RunCli({"run", "--pdf", "examples/oyster-creek.brv"}).code, 2);
    EXPECT_EQ(RunCli({"run", "--pdf", "a.pdf", "--pdf", "b.pdf", "x.brv"}).code, 2);
    // An empty name is no file name.
    EXPECT_EQ(RunCli({"run", "--pdf", "", "examples/oyster-creek.brv"}).code, 2);
    EXPECT_EQ(RunCli({"run", "--csv", "", "examples/oyster-creek.brv"}).code, 2);
    EXPECT_EQ(
        RunCli({"sweep", "examples/oyster-creek.brv", "--vary", "cd=0.7:0.9:0.1", "--out", ""})
            .code,
        2);
}

}  // namespace
}  // namespace brenvale
