/*
 * Runs the hydrograph subcommand through Cli and checks its exit code and both output streams.
 * Arguments builds one valid command line, and most tests replace a single value in it or append
 * to it, so that one thing differs from the good case. A good run prints the peak, then a line of
 * time and discharge per row. Refused values exit with 1, while usage errors and regions outside
 * the list exit with 2.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/run_cli.h"

namespace brenvale {
namespace {

using test::Cli;
using test::CliResult;

// A final line break adds no empty entry here, so the size equals the number of printed lines; a
// missing final break would go unnoticed, which is why the peak test checks it separately.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// 1 mi^2, 5 in, CN 100, tc 1 h, dt 0.1 h, base 12.5 cfs; region and extras appended.
std::vector<std::string> Arguments(const std::string& region,
                                   const std::vector<std::string>& extra = {}) {
    // Tests overwrite values by position: 2 is the area, 4 the rainfall, 10 the time step and 12
    // the base flow. A new option must go after these or the indexes shift.
    std::vector<std::string> args = {"hydrograph", "--area", "1",    "--rain",   "5",
                                     "--cn",       "100",    "--tc", "1",        "--dt",
                                     "0.1",        "--base", "12.5", "--region", region};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

TEST(CliHydrographTest, PeakThenOneLinePerRow) {
    const CliResult r = Cli(Arguments("3"));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 1u + 267u);
    EXPECT_EQ(lines[0], "1479.89");
    // The first and last rows carry the base flow alone. The second row comes at 0.2, not one time
    // step after the first.
    EXPECT_EQ(lines[1], "0.000 12.50");
    EXPECT_EQ(lines[2], "0.200 13.24");
    EXPECT_EQ(lines.back(), "27.500 12.50");
    EXPECT_EQ(r.out.back(), '\n');
}

TEST(CliHydrographTest, OptionsInAnyOrderAndMetric) {
    // The same storm in metric units: 127 mm is 5 in and 2.589988 km^2 is 1 mi^2. The peak stays
    // at 1479.89 although the base flow differs, so it is printed in cfs and leaves the base flow
    // out. The rows are in cms: the storm's 0.74 cfs at 0.2 h becomes 0.0210, added to 0.5.
    const CliResult r =
        Cli({"hydrograph", "--metric", "--region", "3", "--base", "0.5", "--dt", "0.1", "--tc", "1",
             "--cn", "100", "--rain", "127", "--area", "2.589988"});
    EXPECT_EQ(r.code, 0);
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 268u);
    EXPECT_EQ(lines[0], "1479.89");
    EXPECT_EQ(lines[1], "0.000 0.5000");
    EXPECT_EQ(lines[2], "0.200 0.5210");
}

TEST(CliHydrographTest, RegionsOutsideTheListAreRefused) {
    const std::string eastern = Cli(Arguments("1")).out;
    EXPECT_NE(eastern, Cli(Arguments("3")).out);
    EXPECT_EQ(Lines(Cli(Arguments("5")).out)[0], "1406.51");
    // Covers both ends of the range, a negative number, a fraction, a name and a blank. Nothing
    // falls back to a default region, unlike in the dialog, where a name that matches no region is
    // let through as 0.
    for (const char* region : {"0", "6", "99", "-1", "2.5", "Piedmont", ""}) {
        const CliResult r = Cli(Arguments(region));
        EXPECT_EQ(r.code, 2) << region;
        EXPECT_EQ(r.out, "") << region;
        EXPECT_TRUE(r.err.starts_with(std::string("error: --region needs a whole number from 1 "
                                                  "to 5: ") +
                                      region + "\n"))
            << r.err;
    }
}

// Inputs that are numbers but no drainage area or storm, and discharges beyond any number.
TEST(CliHydrographTest, ImpossibleInputsAndOverflowsAreErrors) {
    // The index says which argument to replace. An area of 1e308 is a valid number and passes the
    // range check; it fails once the discharges are computed.
    const struct {
        size_t at;
        const char* value;
        const char* message;
    } cases[] = {
        {2, "-1", "The drainage area must be 0 or more"},
        {4, "-0.5", "The rainfall must be 0 or more"},
        {2, "1e308",
         "The hydrograph's discharges overflow: check the drainage area, the rainfall and the "
         "base flow"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = Arguments("3");
        args[c.at] = c.value;
        const CliResult r = Cli(args);
        EXPECT_EQ(r.code, 1) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        EXPECT_EQ(r.err, std::string("error: ") + c.message + "\n");
    }
}

TEST(CliHydrographTest, FailuresExitWithOne) {
    std::vector<std::string> args = Arguments("3");
    args[2] = "one";  // the area
    CliResult r = Cli(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "error: Error in input data\n");

    // Built afresh, so the bad area above does not hide the blank base flow.
    args = Arguments("3");
    args[12] = "";  // a blank base flow
    EXPECT_EQ(Cli(args).err, "error: Error in input data\n");

    args = Arguments("3");
    // Too many rows make the whole run fail; the list is not cut off at 1000.
    args[10] = "0.01";  // the time step
    r = Cli(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "error: The hydrograph has 2662 points; the table holds at most 1000. Use a larger "
              "time step.\n");
}

TEST(CliHydrographTest, TinyHydrographWarnsOnStandardError) {
    std::vector<std::string> args = Arguments("3");
    // At curve number 100 all rain runs off, so the peak scales with area and rainfall: 1479.89 x
    // 0.0002 x 1/5 is about 0.06. Just the two end rows are left, and the warning goes to standard
    // error, so the output stays plain numbers.
    args[2] = "0.0002";
    args[4] = "1";
    args[12] = "0";
    const CliResult r = Cli(args);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "0.06\n0.000 0.00\n27.500 0.00\n");
    EXPECT_EQ(r.err,
              "warning: Most of the hydrograph rainfall discharge smaller than 0.1, check input "
              "especially unit used\n");
}

TEST(CliHydrographTest, UsageErrorsExitWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"hydrograph"},
        {"hydrograph", "--area", "1", "--rain", "5", "--cn", "100", "--tc", "1", "--dt", "0.1",
         "--base", "0"},                           // no region
        Arguments("3", {"--area", "2"}),           // twice
        Arguments("3", {"--metric", "--metric"}),  // twice
        Arguments("3", {"--depth", "2"}),          // unknown option
        Arguments("3", {"extra"}),                 // stray word
        {"hydrograph", "--area", "--rain", "5", "--cn", "100", "--tc", "1", "--dt", "0.1", "--base",
         "0", "--region", "3"},  // missing value
        {"hydrograph", "--area", "1", "--rain", "5", "--cn", "100", "--tc", "1", "--dt", "0.1",
         "--base", "0", "--region"},  // missing value at the end
    };
    // The number of arguments labels a failing case, and the usage text must be the one for this
    // subcommand.
    for (const auto& args : cases) {
        const CliResult r = Cli(args);
        EXPECT_EQ(r.code, 2) << args.size();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("brenvale-cli hydrograph --area A"), std::string::npos);
    }
}

TEST(CliHydrographTest, NegativeBaseFlowIsAValue) {
    std::vector<std::string> args = Arguments("3");
    // Unlike the area and the rainfall, the base flow may be below 0, and the leading minus must
    // not make the value read as an option.
    args[12] = "-2";
    const CliResult r = Cli(args);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(Lines(r.out)[1], "0.000 -2.00");
}

}  // namespace
}  // namespace brenvale
