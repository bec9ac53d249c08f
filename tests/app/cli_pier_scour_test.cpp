#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_cli.h"

namespace brenvale {
namespace {

using test::Cli;
using test::CliResult;

std::vector<std::string> Args(std::vector<std::string> extra) {
    extra.insert(extra.begin(), "pier-scour");
    return extra;
}

// The values parsed back from "NAME=VALUE" lines in the order ys, K1, K2, K3, Kw, Fr.
std::vector<double> Values(const std::string& out) {
    std::vector<double> values;
    const char* names[] = {"ys=", "K1=", "K2=", "K3=", "Kw=", "Fr="};
    size_t start = 0;
    for (const char* name : names) {
        const size_t end = out.find('\n', start);
        const std::string line = out.substr(start, end - start);
        EXPECT_TRUE(line.starts_with(name)) << line;
        values.push_back(std::stod(line.substr(3)));
        start = end + 1;
    }
    EXPECT_EQ(start, out.size());
    return values;
}

TEST(CliPierScourTest, ScourAndFactorsOnePerLine) {
    // A square pier 4 ft by 40 ft at 15 degrees over large dunes, y1 12 ft, V1 6 ft/s:
    // K2 = (cos 15 + 10 sin 15)^0.65 = 2.280214, Fr1 = 0.305234, ys = 20.9119 (see the
    // relation's tests for the working).
    const CliResult r =
        Cli(Args({"--width", "4", "--depth", "12", "--velocity", "6", "--length", "40", "--shape",
                  "square", "--angle", "15", "--bed", "large-dunes"}));
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<double> v = Values(r.out);
    EXPECT_NEAR(v[0], 20.9119, 5e-4);
    EXPECT_EQ(v[1], 1);
    EXPECT_NEAR(v[2], 2.280214, 1e-6);
    EXPECT_EQ(v[3], 1.3);
    EXPECT_EQ(v[4], 1);
    EXPECT_NEAR(v[5], 0.305234, 1e-6);
    // Defaults: a round nose aligned with the flow, clear water; a flood velocity is a
    // magnitude; --metric takes g as 9.81 (Fr1 = 2 / sqrt(29.43) = 0.368668).
    const CliResult metric =
        Cli(Args({"--metric", "--width", "1.5", "--depth", "3", "--velocity", "-2"}));
    ASSERT_EQ(metric.code, 0) << metric.err;
    EXPECT_NEAR(Values(metric.out)[5], 0.368668, 1e-6);
    // The wide-pier factor with the bed's D50 (Kw 0.583687, ys 9.06071 worked in its test).
    const CliResult wide = Cli(Args(
        {"--width", "20", "--length", "60", "--depth", "8", "--velocity", "3", "--d50", "0.001"}));
    ASSERT_EQ(wide.code, 0) << wide.err;
    EXPECT_NEAR(Values(wide.out)[0], 9.06071, 5e-4);
    EXPECT_NEAR(Values(wide.out)[4], 0.583687, 1e-6);
}

TEST(CliPierScourTest, BadInputs) {
    const struct {
        std::vector<std::string> args;
        int code;
        const char* err;
    } cases[] = {
        {{"--width", "2", "--depth", "5"}, 2, "usage:"},
        {{"--width", "2", "--depth", "5", "--velocity", "3", "--width", "3"}, 2, "usage:"},
        {{"--width", "2", "--depth", "5", "--velocity", "3", "--wide"}, 2, "usage:"},
        {{"--width", "x", "--depth", "5", "--velocity", "3"},
         1,
         "error: Input Error: pier width\n"},
        {{"--width", "2", "--depth", "5", "--velocity", "3", "--shape", "oval"},
         1,
         "error: Unknown pier shape \"oval\": square, round, circular, group or sharp\n"},
        {{"--width", "0", "--depth", "5", "--velocity", "3"},
         1,
         "error: The pier width must be greater than 0\n"},
    };
    for (const auto& c : cases) {
        const CliResult r = Cli(Args(c.args));
        EXPECT_EQ(r.code, c.code) << c.args[0];
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.starts_with(c.err)) << r.err;
    }
}

}  // namespace
}  // namespace brenvale
