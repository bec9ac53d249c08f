/*
 * Small numeric helpers for angles in degrees and radians and for rounding to multiples of a step.
 * The rounding functions share Sign and a 0.0001 tolerance that is absolute, not scaled by the
 * step.
 */
#include "common/number_tools.h"

#include <cmath>
#include <numbers>

#include "common/error.h"

namespace brenvale {

double Sign(double x) {
    return x >= 0 ? 1 : -1;
}

double RadToDeg(double r) {
    return r / std::numbers::pi * 180;
}

double IntPower(int n, double x) {
    double result = 1;
    for (int i = 0; i < n; ++i) {
        result *= x;
    }
    return result;
}

double SinDeg(double degrees) {
    return std::sin(degrees * std::numbers::pi / 180);
}

double CosDeg(double degrees) {
    return std::cos(degrees * std::numbers::pi / 180);
}

double ArcSin(double x) {
    if (std::fabs(x) - 1 > 1e-6) {
        RaiseMessage("*****ERROR**** Argument larger than 1 in ArcSin");
    }
    if (std::fabs(x - 1) < 1e-6) {
        x = 1;
    }
    // The ratio below divides by x, so values near zero return pi/2 directly.
    if (std::fabs(x) < 1e-6) {
        return std::numbers::pi / 2;
    }
    const double ratio = std::sqrt(1 - x * x) / x;
    // For negative x the arctangent is negative, and adding pi brings it into the upper half: x =
    // -0.5 gives -pi/3, hence 2pi/3.
    return x >= 0 ? std::atan(ratio) : std::numbers::pi + std::atan(ratio);
}

double FloorToStep(double value, double step) {
    double k = std::trunc((value + Sign(value) * 0.0001) / step);
    // trunc goes toward zero, so -2.5 with step 1 gives k = -2, above the value; this test lowers
    // it to -3.
    if (value < k * step) {
        k -= 1;
    }
    return k * step;
}

double RoundAwayToStep(double value, double step) {
    const double s = Sign(value);
    const double magnitude = std::fabs(value);
    const double k = std::trunc((magnitude + 0.0001) / step);
    if (magnitude - 0.0001 > k * step) {
        return s * (k + 1) * step;
    }
    return s * k * step;
}

double CeilToStep(double value, double step) {
    return value > 0 ? RoundAwayToStep(value, step) : -FloorToStep(-value, step);
}

double NiceTick(double x) {
    static const double Candidates[] = {1e7, 5e6,  2e6,  1e6,  5e5, 2e5, 1e5, 5e4,  2e4,
                                        1e4, 5000, 2000, 1000, 500, 200, 100, 50,   20,
                                        10,  5,    2,    1,    0.5, 0.2, 0.1, 0.05, 0.02};
    // The list descends, so the first hit is the largest step that fits: x = 3 passes over 5 and
    // returns 2.
    for (const double c : Candidates) {
        if (x > c - 0.0001) {
            return c;
        }
    }
    return 0.01;
}

}  // namespace brenvale
