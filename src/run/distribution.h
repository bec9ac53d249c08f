#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brenvale {

// The distribution of an uncertain input, as engineers state it.
enum class DistributionKind { Normal, Lognormal, Uniform, Triangular };

struct Distribution {
    DistributionKind Kind = DistributionKind::Normal;
    // normal: mean, SD; lognormal: median, coefficient of variation; uniform: low, high;
    // triangular: low, mode, high.
    std::vector<double> Parameters;
    bool Truncated = false;  // the values kept between Low and High
    double Low = 0;
    double High = 0;
};

// One input a Monte Carlo run samples (NAME=DIST on the command line).
struct MonteCarloInput {
    std::string Name;
    Distribution Law;
};

// Reads NAME=DIST with DIST one of normal:MEAN:SD, lognormal:MEDIAN:COV, uniform:LOW:HIGH and
// triangular:LOW:MODE:HIGH, each optionally followed by @LOW:HIGH, the numbers as typed in the
// inputs. Raises "Invalid distribution \"TEXT\": expected NAME=normal:MEAN:SD,
// lognormal:MEDIAN:COV, uniform:LOW:HIGH or triangular:LOW:MODE:HIGH, optionally followed by
// @LOW:HIGH" for another form, and for numbers that make no distribution: "The SD of NAME must
// be above 0", "The median of NAME must be above 0", "The COV of NAME must be above 0", "The
// high value of NAME must be above its low value", "The mode of NAME must lie between its low
// and high values", "The bounds of NAME must be LOW:HIGH with HIGH above LOW" and "The bounds
// of NAME leave none of its distribution". The name is checked with the sweep's names.
MonteCarloInput ParseMonteCarloInput(const std::string& text);

// The distribution's cumulative probability at x and the value of cumulative probability p
// (0 < p < 1), both without the truncation.
double DistributionCdf(const Distribution& law, double x);
double DistributionQuantile(const Distribution& law, double p);

// The value of cumulative probability u (0 < u < 1) of the truncated distribution: the
// distribution's quantile at the probability u places between those of the bounds.
double TruncatedQuantile(const Distribution& law, double u);

// The distribution's density at x, truncation included (for its plot).
double DistributionDensity(const Distribution& law, double x);

// The SplitMix64 mixer: the state advanced by the golden gamma, then mixed.
std::uint64_t SplitMix64(std::uint64_t state);

// A uniform number in (0, 1), never 0 or 1, that depends only on the seed, the sample and the
// input's position: a 64-bit Mersenne Twister seeded through SplitMix64 from the three gives
// its first output's upper 52 bits, and a half step.
double SampleUniform(std::uint64_t seed, std::uint64_t sample, std::uint64_t input);

// Sample number sample's value of each input, by the inverse of its distribution's CDF. The
// values depend only on the seed, the sample and the inputs, never on the order the samples
// are made in.
std::vector<double> SampleInputs(const std::vector<MonteCarloInput>& inputs, std::uint64_t seed,
                                 std::uint64_t sample);

}  // namespace brenvale
