/*
 * Computes the local scour depth at a pier from its geometry and the approach flow. LocalPierScour
 * leads: it checks the pier, gathers the shape, skew, bed and wide-pier factors, multiplies them
 * with the width, depth and Froude terms, and limits the result for aligned round noses. The
 * factor functions do not check their arguments, so another caller must see to a positive width
 * itself.
 */
#include "scour/pier_scour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/error.h"

namespace brenvale {

namespace {

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// A cylinder, or a round nose straight into the flow: the shapes whose scour is capped.
bool AlignedRoundNose(const PierGeometry& pier) {
    // A Round pier qualifies only at a skew of exactly 0, a Circular one at any skew.
    return pier.Shape == PierShape::Circular || (pier.Shape == PierShape::Round && pier.Skew == 0);
}

// The conditions are negated so that NaN is refused along with values out of range.
void CheckPier(const PierGeometry& pier) {
    if (!(pier.Width > 0)) {
        RaiseMessage("The pier width must be greater than 0");
    }
    if (!(pier.Length > 0)) {
        RaiseMessage("The pier length must be greater than 0");
    }
    if (!(pier.Skew >= 0 && pier.Skew <= 90)) {
        RaiseMessage("The pier's angle to the flow must be from 0 to 90 degrees");
    }
}

}  // namespace

double PierShapeFactor(PierShape shape, double skewDegrees) {
    if (skewDegrees > 5) {
        return 1.0;
    }
    switch (shape) {
        case PierShape::Square:
            return 1.1;
        case PierShape::Sharp:
            return 0.9;
        case PierShape::Round:
        case PierShape::Circular:
        case PierShape::Group:
            return 1.0;
    }
    return 1.0;
}

double PierSkewFactor(const PierGeometry& pier) {
    if (pier.Shape == PierShape::Circular || pier.Skew == 0) {
        return 1.0;
    }
    // A pier 40 long and 4 wide has a ratio of 10; at 30 degrees the factor is (0.866 + 10 x
    // 0.5)^0.65, about 3.16. At a length of 60 the ratio 15 would be held at 12.
    const double ratio = std::min(pier.Length / pier.Width, 12.0);
    const double theta = Radians(pier.Skew);
    return std::pow(std::cos(theta) + ratio * std::sin(theta), 0.65);
}

double BedConditionFactor(BedCondition bed) {
    return bed == BedCondition::LargeDunes ? 1.3 : 1.1;
}

double WidePierFactor(double width, double depth, double velocity, double froude,
                      const WidePierBed& bed) {
    // The D50 test comes first so that width / D50 is not evaluated with a zero D50.
    if (!(bed.D50 > 0 && bed.CriticalVelocity > 0) || !(depth / width < 0.8) ||
        !(width / bed.D50 > 50) || !(froude < 1)) {
        return 1.0;
    }
    const double relativeDepth = depth / width;
    const double kw = velocity < bed.CriticalVelocity
                          ? 2.58 * std::pow(relativeDepth, 0.34) * std::pow(froude, 0.65)
                          : std::pow(relativeDepth, 0.13) * std::pow(froude, 0.25);
    // The first formula can exceed 1: with y1/a and the Froude number both 0.5 it gives about
    // 1.30, which is held at 1.
    return std::min(kw, 1.0);
}

double PierCriticalVelocity(double d50, double depth, UnitSystem units) {
    const double ku = units == UnitSystem::English ? 11.17 : 6.19;
    return ku * std::cbrt(d50) * std::pow(depth, 1.0 / 6.0);
}

PierScourResult LocalPierScour(const PierGeometry& pier, double depth, double velocity,
                               double gravity, const WidePierBed& bed) {
    CheckPier(pier);
    PierScourResult r;
    r.K1 = PierShapeFactor(pier.Shape, pier.Skew);
    r.K2 = PierSkewFactor(pier);
    r.K3 = BedConditionFactor(pier.Bed);
    const double speed = std::fabs(velocity);
    // Returns before the Froude number would divide by the root of a zero depth. K1, K2 and K3 are
    // already set, while Kw stays 1 and the scour 0.
    if (!(depth > 0) || speed == 0) {
        return r;
    }
    r.Froude = speed / std::sqrt(gravity * depth);
    r.Kw = WidePierFactor(pier.Width, depth, speed, r.Froude, bed);
    r.Scour = 2.0 * r.K1 * r.K2 * r.K3 * r.Kw * std::pow(pier.Width, 0.65) * std::pow(depth, 0.35) *
              std::pow(r.Froude, 0.43);
    if (AlignedRoundNose(pier)) {
        // For a width of 4 the limit is 9.6 up to a Froude number of 0.8 and 12 above it. Capped
        // is set only when the limit really lowers the scour.
        const double cap = (r.Froude <= 0.8 ? 2.4 : 3.0) * pier.Width;
        if (r.Scour > cap) {
            r.Scour = cap;
            r.Capped = true;
        }
    }
    return r;
}

double GravityOf(UnitSystem units) {
    return units == UnitSystem::English ? 32.2 : 9.81;
}

}  // namespace brenvale
