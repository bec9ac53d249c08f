/*
 * Parses distribution texts such as "cd=normal:0.8:0.05" and holds the samples, quantiles, CDF and
 * density they give against formulas and known values. Ten thousand draws are compared with CDFs
 * written out here; the other tests check that quantiles undo the CDF, that densities sum to one,
 * that a draw repeats for the same seed, sample and input, and that bad texts fail with a set
 * message. The seeds are fixed, so a test sees the same draws each time.
 */
#include "run/distribution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "support/error_of.h"

namespace brenvale {
namespace {

using test::ErrorOf;

// The distributions' CDFs written out again, apart from the code under test.
double Phi(double z) {
    // erfc(-z / sqrt(2)) is twice the normal CDF, so z = 0 gives 0.5; far below 0 it keeps digits
    // that 1 + erf would cancel.
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

// The Kolmogorov-Smirnov distance between the samples and the CDF.
double KolmogorovSmirnov(std::vector<double> samples, const std::function<double(double)>& cdf) {
    // The vector is a copy, so the caller's samples keep their order.
    std::sort(samples.begin(), samples.end());
    const double n = static_cast<double>(samples.size());
    double distance = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double f = cdf(samples[i]);
        // The samples' own CDF jumps from i/n to (i+1)/n at sorted sample i, so the gap is taken
        // on both sides of the jump. With two samples and f = 0.6 at the first, the gaps are 0.6
        // and -0.1.
        distance = std::max(
            {distance, f - static_cast<double>(i) / n, static_cast<double>(i + 1) / n - f});
    }
    return distance;
}

TEST(DistributionTest, TenThousandSamplesFollowTheirDistribution) {
    const double inf = std::numeric_limits<double>::infinity();
    // Rescales a CDF to the part between the bounds; the clamp gives 0 below and 1 above them. For
    // uniform(-1, 2) cut to 0..0.5, x = 0.25 gives (5/12 - 1/3) / (1/2 - 1/3) = 0.5.
    const auto truncate = [](std::function<double(double)> cdf, double low, double high) {
        return [=](double x) {
            const double f = (cdf(std::clamp(x, low, high)) - cdf(low)) / (cdf(high) - cdf(low));
            return f;
        };
    };
    const auto normal = [](double mean, double sd) {
        return [=](double x) { return Phi((x - mean) / sd); };
    };
    const auto lognormal = [](double median, double cov) {
        // The spread of ln x that belongs to a given COV: 0.5 gives sqrt(ln 1.25), about 0.472.
        const double s = std::sqrt(std::log(1 + cov * cov));
        return [=](double x) { return x <= 0 ? 0.0 : Phi(std::log(x / median) / s); };
    };
    const auto uniform = [](double low, double high) {
        return [=](double x) { return std::clamp((x - low) / (high - low), 0.0, 1.0); };
    };
    const auto triangular = [](double a, double c, double b) {
        return [=](double x) {
            // The order of the tests keeps a zero side from being divided by: with c = b, as in
            // 1:4:4, every x below b takes the rising branch, and with c = a none does.
            return x <= a   ? 0.0
                   : x >= b ? 1.0
                   : x < c  ? (x - a) * (x - a) / ((b - a) * (c - a))
                            : 1 - (b - x) * (b - x) / ((b - a) * (b - c));
        };
    };
    const struct {
        const char* text;
        std::function<double(double)> cdf;
        double low, high;  // where every sample lies
    } cases[] = {
        {"cd=normal:0.8:0.05", normal(0.8, 0.05), -inf, inf},
        {"cd=normal:0.8:0.3@0:1", truncate(normal(0.8, 0.3), 0, 1), 0, 1},
        {"cd=normal:-3:1@0:", truncate(normal(-3, 1), 0, inf), 0, inf},  // the far tail
        {"d50=lognormal:2:0.5", lognormal(2, 0.5), 0, inf},
        {"d50=lognormal:2:0.5@1:3", truncate(lognormal(2, 0.5), 1, 3), 1, 3},
        {"mean=uniform:-1:2", uniform(-1, 2), -1, 2},
        {"mean=uniform:-1:2@0:0.5", truncate(uniform(-1, 2), 0, 0.5), 0, 0.5},
        {"rate=triangular:1:1.5:4", triangular(1, 1.5, 4), 1, 4},
        {"rate=triangular:1:4:4", triangular(1, 4, 4), 1, 4},
        {"rate=triangular:1:2:4@:1.5", truncate(triangular(1, 2, 4), -inf, 1.5), 1, 1.5},
    };
    // Above 1.95/sqrt(n) a fit is refused at the 0.1 % level.
    const double critical = 1.95 / std::sqrt(10000.0);
    for (const auto& c : cases) {
        const std::vector<MonteCarloInput> inputs = {ParseMonteCarloInput(c.text)};
        std::vector<double> samples;
        for (std::uint64_t i = 0; i < 10000; ++i) {
            samples.push_back(SampleInputs(inputs, 2026, i)[0]);
        }
        EXPECT_LT(KolmogorovSmirnov(samples, c.cdf), critical) << c.text;
        // The distance alone would hardly show a few strays, as the CDFs give 0 or 1 outside the
        // bounds, so the extremes are checked apart.
        EXPECT_GE(*std::min_element(samples.begin(), samples.end()), c.low) << c.text;
        EXPECT_LE(*std::max_element(samples.begin(), samples.end()), c.high) << c.text;
    }
}

TEST(DistributionTest, QuantilesInvertTheCdfIntoTheTails) {
    const Distribution standard = ParseMonteCarloInput("cd=normal:0:1").Law;
    EXPECT_DOUBLE_EQ(DistributionQuantile(standard, 0.975), 1.959963984540054);
    EXPECT_NEAR(DistributionQuantile(standard, 1e-10), -6.361340902404056, 1e-12);
    // The nearest double to 1 - 1e-15 is 1 - 9 * 2^-53, about 1 - 9.992e-16. The expected value is
    // the quantile of that double, some 1e-4 above the one for exactly 1e-15.
    EXPECT_NEAR(DistributionQuantile(standard, 1 - 1e-15), 7.941444487415979, 1e-6);
    EXPECT_EQ(DistributionQuantile(standard, 0.5), 0);
    for (const char* text : {"cd=normal:3:2", "cd=lognormal:0.8:1.2", "cd=uniform:0:5",
                             "cd=triangular:0:0:5", "cd=triangular:0:3:5"}) {
        const Distribution law = ParseMonteCarloInput(text).Law;
        // The triangle 0:3:5 has a CDF of 3/5 at its mode, so these values reach both of its
        // branches.
        for (double p : {1e-6, 0.01, 0.3, 0.5, 0.77, 0.999}) {
            EXPECT_NEAR(DistributionCdf(law, DistributionQuantile(law, p)), p, 1e-12) << text;
        }
    }
    const Distribution lognormal = ParseMonteCarloInput("d50=lognormal:2:0.5").Law;
    EXPECT_DOUBLE_EQ(DistributionQuantile(lognormal, 0.5), 2);
}

TEST(DistributionTest, DensitiesIntegrateToOne) {
    for (const char* text : {"cd=normal:0.8:0.3@0:1", "cd=lognormal:2:0.5", "cd=uniform:1:3",
                             "cd=triangular:1:1.5:4@1.2:"}) {
        const Distribution law = ParseMonteCarloInput(text).Law;
        double integral = 0;
        const double dx = 1e-4;
        // A midpoint sum over -2..12. The lognormal has less than 1e-4 of its mass above 12, well
        // within the tolerance.
        for (double x = -2 + dx / 2; x < 12; x += dx) {
            integral += DistributionDensity(law, x) * dx;
        }
        EXPECT_NEAR(integral, 1, 1e-3) << text;
    }
}

TEST(DistributionTest, SamplesDependOnTheSeedTheSampleAndTheInputOnly) {
    // SplitMix64's first output from 0, as published with it.
    EXPECT_EQ(SplitMix64(0), 0xe220a8397b1dcdafULL);
    const std::vector<MonteCarloInput> inputs = {ParseMonteCarloInput("cd=uniform:0:1"),
                                                 ParseMonteCarloInput("cw=uniform:0:1")};
    const std::vector<double> seven = SampleInputs(inputs, 1, 7);
    EXPECT_EQ(SampleInputs(inputs, 1, 7), seven);
    EXPECT_NE(seven[0], seven[1]);
    EXPECT_NE(SampleInputs(inputs, 2, 7), seven);
    EXPECT_NE(SampleInputs(inputs, 1, 8), seven);
    EXPECT_EQ(SampleInputs({inputs[0]}, 1, 7)[0], seven[0]);  // a second input changes nothing
    for (std::uint64_t i = 0; i < 1000; ++i) {
        // Both ends must stay out, as the normal quantile is infinite at 0 and at 1.
        const double u = SampleUniform(i, i, i);
        EXPECT_TRUE(u > 0 && u < 1) << u;
    }
}

TEST(DistributionTest, BadDistributionsAreRefusedWithTheirReason) {
    const std::string expected =
        "\": expected NAME=normal:MEAN:SD, lognormal:MEDIAN:COV, uniform:LOW:HIGH or "
        "triangular:LOW:MODE:HIGH, optionally followed by @LOW:HIGH";
    // Texts that do not fit the grammar get the general message; those that do, but with values
    // out of range, get one naming the input. In triangular:1:2:1 the mode is out of range too,
    // but the high value is reported. Bounds 50:60 hold a normal mass too small for a double, so
    // they count as empty.
    const struct {
        const char* text;
        std::string error;
    } cases[] = {
        {"cd", "Invalid distribution \"cd" + expected},
        {"=normal:0:1", "Invalid distribution \"=normal:0:1" + expected},
        {"cd=gauss:0:1", "Invalid distribution \"cd=gauss:0:1" + expected},
        {"cd=normal:0", "Invalid distribution \"cd=normal:0" + expected},
        {"cd=triangular:0:1", "Invalid distribution \"cd=triangular:0:1" + expected},
        {"cd=uniform:0:1:2", "Invalid distribution \"cd=uniform:0:1:2" + expected},
        {"cd=normal:0:x", "Invalid distribution \"cd=normal:0:x" + expected},
        {"cd=normal:0:1@0", "Invalid distribution \"cd=normal:0:1@0" + expected},
        {"cd=normal:0:1@a:1", "Invalid distribution \"cd=normal:0:1@a:1" + expected},
        {"cd=normal:0:0", "The SD of cd must be above 0"},
        {"d50=lognormal:0:1", "The median of d50 must be above 0"},
        {"d50=lognormal:1:-0.1", "The COV of d50 must be above 0"},
        {"cd=uniform:1:1", "The high value of cd must be above its low value"},
        {"cd=triangular:1:2:1", "The high value of cd must be above its low value"},
        {"cd=triangular:1:5:3", "The mode of cd must lie between its low and high values"},
        {"cd=normal:0:1@1:0", "The bounds of cd must be LOW:HIGH with HIGH above LOW"},
        {"cd=uniform:0:1@2:3", "The bounds of cd leave none of its distribution"},
        {"cd=normal:0:1@50:60", "The bounds of cd leave none of its distribution"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { ParseMonteCarloInput(c.text); }), c.error) << c.text;
    }
    // Blanks around a number are accepted, and a bound left empty is infinite.
    const MonteCarloInput parsed = ParseMonteCarloInput("d50=lognormal: 2 :0.3@0.5:");
    EXPECT_EQ(parsed.Name, "d50");
    EXPECT_EQ(parsed.Law.Kind, DistributionKind::Lognormal);
    EXPECT_EQ(parsed.Law.Parameters, (std::vector<double>{2, 0.3}));
    EXPECT_TRUE(parsed.Law.Truncated);
    EXPECT_EQ(parsed.Law.Low, 0.5);
    EXPECT_TRUE(std::isinf(parsed.Law.High));
}

}  // namespace
}  // namespace brenvale
