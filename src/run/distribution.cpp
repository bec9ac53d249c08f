/*
 * Parses the distributions of uncertain inputs and draws reproducible samples from them.
 * ParseMonteCarloInput builds a law and passes it through CheckDistribution, and the other
 * functions rely on those checks: they index Parameters and divide by spreads without testing
 * again. A draw goes from SampleUniform to TruncatedQuantile, which uses the CDF to place the
 * number between the bounds and the quantile to turn it into a value. No state is kept between
 * calls, so samples can be made in any order and on several threads.
 */
#include "run/distribution.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string_view>

#include "common/error.h"
#include "common/number_parse.h"

namespace brenvale {

namespace {

struct DistributionForm {
    const char* Name;
    DistributionKind Kind;
    size_t Count;  // of parameters
};

// Names are matched exactly, including case. Count is what the parser demands, and the code that
// reads Parameters by index depends on it.
const DistributionForm DistributionForms[] = {
    {"normal", DistributionKind::Normal, 2},
    {"lognormal", DistributionKind::Lognormal, 2},
    {"uniform", DistributionKind::Uniform, 2},
    {"triangular", DistributionKind::Triangular, 3},
};

// Gives one part more than there are colons, so empty text yields one empty part and "1:" yields
// "1" and "". The parts are views into the caller's text, which must outlive them.
std::vector<std::string_view> SplitAtColons(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        const size_t colon = text.find(':');
        parts.push_back(text.substr(0, colon));
        if (colon == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(colon + 1);
    }
}

// Horner's scheme, with the constant term first in the array. For coefficients 1, 2, 3 and x = 2
// the sum runs 3, 8, 17, which is 1 + 2*2 + 3*4.
double Polynomial(const double* coefficients, int count, double x) {
    double sum = 0;
    for (int i = count; i-- > 0;) {
        sum = sum * x + coefficients[i];
    }
    return sum;
}

// The standard normal distribution's quantile by Wichura's algorithm AS 241 (PPND16), good to
// about 1 part in 10^16.
double NormalQuantile(double p) {
    // Three pairs of numerator and denominator coefficients, lowest power first: a/b for the
    // middle, c/d for the tails and e/f for the far tails. Each array has the 8 entries that the
    // Polynomial calls ask for.
    static const double a[] = {3.3871328727963666080e0,  1.3314166789178437745e+2,
                               1.9715909503065514427e+3, 1.3731693765509461125e+4,
                               4.5921953931549871457e+4, 6.7265770927008700853e+4,
                               3.3430575583588128105e+4, 2.5090809287301226727e+3};
    static const double b[] = {1.0,
                               4.2313330701600911252e+1,
                               6.8718700749205790830e+2,
                               5.3941960214247511077e+3,
                               2.1213794301586595867e+4,
                               3.9307895800092710610e+4,
                               2.8729085735721942674e+4,
                               5.2264952788528545610e+3};
    static const double c[] = {1.42343711074968357734e0,  4.63033784615654529590e0,
                               5.76949722146069140550e0,  3.64784832476320460504e0,
                               1.27045825245236838258e0,  2.41780725177450611770e-1,
                               2.27238449892691845833e-2, 7.74545014278341407640e-4};
    static const double d[] = {1.0,
                               2.05319162663775882187e0,
                               1.67638483018380384940e0,
                               6.89767334985100004550e-1,
                               1.48103976427480074590e-1,
                               1.51986665636164571966e-2,
                               5.47593808499534494600e-4,
                               1.05075007164441684324e-9};
    static const double e[] = {6.65790464350110377720e0,  5.46378491116411436990e0,
                               1.78482653991729133580e0,  2.96560571828504891230e-1,
                               2.65321895265761230930e-2, 1.24266094738807843860e-3,
                               2.71155556874348757815e-5, 2.01033439929228813265e-7};
    static const double f[] = {1.0,
                               5.99832206555887937690e-1,
                               1.36929880922735805310e-1,
                               1.48753612908506148525e-2,
                               7.86869131145613259100e-4,
                               1.84631831751005468180e-5,
                               1.42151175831644588870e-7,
                               2.04426310338993978564e-15};
    const double q = p - 0.5;
    // The middle covers p from 0.075 to 0.925. The constant below is 0.425 squared, so r runs from
    // 0 at the edges to 0.180625 at the median.
    if (std::fabs(q) <= 0.425) {
        const double r = 0.180625 - q * q;
        return q * Polynomial(a, 8, r) / Polynomial(b, 8, r);
    }
    // Takes the smaller tail's probability, so both tails share one formula and the sign is put
    // back at the end. For p = 0.01, r is sqrt(4.605) = 2.146, and the result is about -2.326. A p
    // of 0 or 1 would take the logarithm of 0, hence the open range.
    double r = std::sqrt(-std::log(q < 0 ? p : 1 - p));
    double value = 0;
    // r = 5 corresponds to a tail probability of exp(-25), about 1.4e-11.
    if (r <= 5) {
        r -= 1.6;
        value = Polynomial(c, 8, r) / Polynomial(d, 8, r);
    } else {
        r -= 5;
        value = Polynomial(e, 8, r) / Polynomial(f, 8, r);
    }
    return q < 0 ? -value : value;
}

double NormalCdf(double z) {
    // erfc keeps its relative accuracy far in the lower tail, where computing 1 + erf would cancel
    // to 0.
    return 0.5 * std::erfc(-z / std::numbers::sqrt2);
}

double NormalDensity(double z) {
    return std::exp(-0.5 * z * z) / std::sqrt(2 * std::numbers::pi);
}

// The lognormal's location and scale: the logarithm of the median and the SD of the logarithm.
double LogMean(const Distribution& law) {
    return std::log(law.Parameters[0]);
}
double LogSd(const Distribution& law) {
    // A COV of 0.5 gives sqrt(ln 1.25) = 0.472. log1p keeps the digits that adding 1 to a tiny
    // square would lose.
    return std::sqrt(std::log1p(law.Parameters[1] * law.Parameters[1]));
}

// An open truncation bound is stored as an infinity, which is answered here without evaluating the
// law's formula.
double Probability(const Distribution& law, double x) {
    return std::isinf(x) ? (x < 0 ? 0.0 : 1.0) : DistributionCdf(law, x);
}

void Check(bool ok, const std::string& message) {
    if (!ok) {
        RaiseMessage(message);
    }
}

// Reads the parameters by index, so their number must have been checked before.
void CheckDistribution(const std::string& name, const Distribution& law) {
    const std::vector<double>& p = law.Parameters;
    switch (law.Kind) {
        case DistributionKind::Normal:
            Check(p[1] > 0, "The SD of " + name + " must be above 0");
            break;
        case DistributionKind::Lognormal:
            Check(p[0] > 0, "The median of " + name + " must be above 0");
            Check(p[1] > 0, "The COV of " + name + " must be above 0");
            break;
        case DistributionKind::Uniform:
            Check(p[1] > p[0], "The high value of " + name + " must be above its low value");
            break;
        case DistributionKind::Triangular:
            // Low and high must differ, but the mode may equal either of them, which the
            // triangular formulas below allow for.
            Check(p[2] > p[0], "The high value of " + name + " must be above its low value");
            Check(p[1] >= p[0] && p[1] <= p[2],
                  "The mode of " + name + " must lie between its low and high values");
            break;
    }
    if (law.Truncated) {
        Check(law.High > law.Low,
              "The bounds of " + name + " must be LOW:HIGH with HIGH above LOW");
        // Refuses bounds that miss the law, such as uniform:0:1@2:3, where both probabilities are
        // 1. DistributionDensity divides by this difference.
        Check(Probability(law, law.High) > Probability(law, law.Low),
              "The bounds of " + name + " leave none of its distribution");
    }
}

}  // namespace

MonteCarloInput ParseMonteCarloInput(const std::string& text) {
    // Ends the parse by raising; the code after each call counts on not being reached, for example
    // when it dereferences form or a parsed value.
    const auto invalid = [&] {
        RaiseMessage("Invalid distribution \"" + text +
                     "\": expected NAME=normal:MEAN:SD, lognormal:MEDIAN:COV, uniform:LOW:HIGH or "
                     "triangular:LOW:MODE:HIGH, optionally followed by @LOW:HIGH");
    };
    const size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) {
        invalid();
    }
    MonteCarloInput input;
    input.Name = text.substr(0, equals);
    std::string_view rest = std::string_view(text).substr(equals + 1);
    const size_t at = rest.find('@');
    // Without an "@", at is npos and substr takes the whole rest. "x=triangular:1:2:4@:3" gives
    // the parts triangular, 1, 2, 4 and later the bounds "" and "3".
    const std::vector<std::string_view> parts = SplitAtColons(rest.substr(0, at));
    const DistributionForm* form = nullptr;
    for (const DistributionForm& candidate : DistributionForms) {
        if (parts[0] == candidate.Name) {
            form = &candidate;
        }
    }
    // One part more than the parameters, because the first part is the form's name.
    if (form == nullptr || parts.size() != form->Count + 1) {
        invalid();
    }
    input.Law.Kind = form->Kind;
    for (size_t i = 1; i < parts.size(); ++i) {
        const auto value = TryParseDouble(parts[i]);
        if (!value) {
            invalid();
        }
        input.Law.Parameters.push_back(*value);
    }
    if (at != std::string_view::npos) {
        // A bound left empty leaves that side open: "@0:" keeps the values above 0.
        const std::vector<std::string_view> bounds = SplitAtColons(rest.substr(at + 1));
        // The colon is required even for a single bound: "@5" gives one part and is refused, while
        // "@5:" is accepted.
        if (bounds.size() != 2) {
            invalid();
        }
        const double infinity = std::numeric_limits<double>::infinity();
        const auto low =
            IsBlank(bounds[0]) ? std::optional<double>(-infinity) : TryParseDouble(bounds[0]);
        const auto high =
            IsBlank(bounds[1]) ? std::optional<double>(infinity) : TryParseDouble(bounds[1]);
        if (!low || !high) {
            invalid();
        }
        input.Law.Truncated = true;
        input.Law.Low = *low;
        input.Law.High = *high;
    }
    // Comes last, since the test of the bounds needs the complete law.
    CheckDistribution(input.Name, input.Law);
    return input;
}

double DistributionCdf(const Distribution& law, double x) {
    const std::vector<double>& p = law.Parameters;
    switch (law.Kind) {
        case DistributionKind::Normal:
            return NormalCdf((x - p[0]) / p[1]);
        case DistributionKind::Lognormal:
            // The guard keeps zero and negative values away from the logarithm; a lognormal has no
            // probability there.
            return x <= 0 ? 0.0 : NormalCdf((std::log(x) - LogMean(law)) / LogSd(law));
        case DistributionKind::Uniform:
            return std::clamp((x - p[0]) / (p[1] - p[0]), 0.0, 1.0);
        case DistributionKind::Triangular: {
            const double low = p[0], mode = p[1], high = p[2];
            if (x <= low) {
                return 0;
            }
            if (x >= high) {
                return 1;
            }
            // With low 0, mode 2 and high 10, x = 1 gives 1/20 = 0.05 and x = 6 gives 1 - 16/80 =
            // 0.8. When the mode equals low or high, the early returns above keep the branch that
            // would divide by 0 from being taken.
            return x < mode ? (x - low) * (x - low) / ((high - low) * (mode - low))
                            : 1 - (high - x) * (high - x) / ((high - low) * (high - mode));
        }
    }
    return 0;
}

double DistributionQuantile(const Distribution& law, double u) {
    const std::vector<double>& p = law.Parameters;
    switch (law.Kind) {
        case DistributionKind::Normal:
            return p[0] + p[1] * NormalQuantile(u);
        case DistributionKind::Lognormal:
            return std::exp(LogMean(law) + LogSd(law) * NormalQuantile(u));
        case DistributionKind::Uniform:
            return p[0] + u * (p[1] - p[0]);
        case DistributionKind::Triangular: {
            const double low = p[0], mode = p[1], high = p[2];
            // The probability below the mode picks the side to invert. For 0, 2, 10 it is 0.2: u =
            // 0.05 gives sqrt(0.05*20) = 1, and u = 0.8 gives 10 - sqrt(0.2*80) = 6, the reverse
            // of DistributionCdf.
            const double modeProbability = (mode - low) / (high - low);
            return u < modeProbability ? low + std::sqrt(u * (high - low) * (mode - low))
                                       : high - std::sqrt((1 - u) * (high - low) * (high - mode));
        }
    }
    return 0;
}

double TruncatedQuantile(const Distribution& law, double u) {
    if (!law.Truncated) {
        return DistributionQuantile(law, u);
    }
    // Squeezes u into the probabilities between the bounds instead of rejecting values outside, so
    // one uniform number makes one value. For uniform:0:10@2:4 these are 0.2 and 0.4, and u = 0.5
    // becomes 0.3, hence the value 3.
    const double low = Probability(law, law.Low);
    const double high = Probability(law, law.High);
    // Rounding may take the quantile a hair past a bound.
    return std::clamp(DistributionQuantile(law, low + u * (high - low)), law.Low, law.High);
}

double DistributionDensity(const Distribution& law, double x) {
    const std::vector<double>& p = law.Parameters;
    double density = 0;
    switch (law.Kind) {
        case DistributionKind::Normal:
            // Dividing by the SD turns the density of z into that of x; the lognormal's x * LogSd
            // below does the same for a logarithm.
            density = NormalDensity((x - p[0]) / p[1]) / p[1];
            break;
        case DistributionKind::Lognormal:
            density = x <= 0 ? 0.0
                             : NormalDensity((std::log(x) - LogMean(law)) / LogSd(law)) /
                                   (x * LogSd(law));
            break;
        case DistributionKind::Uniform:
            density = x >= p[0] && x <= p[1] ? 1 / (p[1] - p[0]) : 0.0;
            break;
        case DistributionKind::Triangular: {
            const double low = p[0], mode = p[1], high = p[2];
            if (x >= low && x <= high) {
                // The mode has its own case with the peak height 2 / (high - low), because a mode
                // equal to low or high would give 0/0 in one of the slopes.
                density = x < mode   ? 2 * (x - low) / ((high - low) * (mode - low))
                          : x > mode ? 2 * (high - x) / ((high - low) * (high - mode))
                                     : 2 / (high - low);
            }
            break;
        }
    }
    if (law.Truncated) {
        if (x < law.Low || x > law.High) {
            return 0;
        }
        // Scales what is left back to an area of 1: uniform:0:10@2:4 goes from 0.1 to 0.1/0.2 =
        // 0.5 over a width of 2.
        density /= Probability(law, law.High) - Probability(law, law.Low);
    }
    return density;
}

std::uint64_t SplitMix64(std::uint64_t state) {
    // The arithmetic is unsigned, so overflow wraps by definition and the result is the same on
    // each platform.
    std::uint64_t z = state + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double SampleUniform(std::uint64_t seed, std::uint64_t sample, std::uint64_t input) {
    // Mixing between the additions keeps sample 1, input 2 from sharing a seed with sample 2,
    // input 1, as a plain sum would. The engine is made anew for each number, so nothing carries
    // over between draws.
    std::mt19937_64 engine(SplitMix64(SplitMix64(SplitMix64(seed) + sample) + input));
    // 52 bits, so that the half step is exact and 1 is never reached.
    return (static_cast<double>(engine() >> 12) + 0.5) * 0x1p-52;
}

std::vector<double> SampleInputs(const std::vector<MonteCarloInput>& inputs, std::uint64_t seed,
                                 std::uint64_t sample) {
    std::vector<double> values;
    for (size_t i = 0; i < inputs.size(); ++i) {
        // The position i is part of the seed: adding an input at the end leaves the others' values
        // alone, while inserting or reordering changes them.
        values.push_back(TruncatedQuantile(inputs[i].Law, SampleUniform(seed, sample, i)));
    }
    return values;
}

}  // namespace brenvale
