/*
 * Turns a curve name into an enum value and computes the sea-level change between two years. The
 * parser compares the text with what SeaLevelCurveName returns, so the accepted and printed
 * spellings agree, and the match is case-sensitive.
 */
#include "tide/sea_level.h"

#include "common/error.h"

namespace brenvale {

namespace {

// The curve's acceleration in m/yr^2.
double AccelerationMetres(SeaLevelCurve curve) {
    switch (curve) {
        case SeaLevelCurve::Low:
            return 0;
        case SeaLevelCurve::Intermediate:
            return 2.71E-5;
        case SeaLevelCurve::High:
            return 1.13E-4;
    }
    return 0;
}

}  // namespace

SeaLevelCurve ParseSeaLevelCurve(const std::string& text) {
    for (SeaLevelCurve curve :
         {SeaLevelCurve::Low, SeaLevelCurve::Intermediate, SeaLevelCurve::High}) {
        if (text == SeaLevelCurveName(curve)) {
            return curve;
        }
    }
    RaiseMessage("Unknown sea-level curve \"" + text + "\": use low, intermediate or high");
}

const char* SeaLevelCurveName(SeaLevelCurve curve) {
    switch (curve) {
        case SeaLevelCurve::Low:
            return "low";
        case SeaLevelCurve::Intermediate:
            return "intermediate";
        case SeaLevelCurve::High:
            return "high";
    }
    return "low";
}

double SeaLevelChange(SeaLevelCurve curve, double rate, double fromYear, double toYear,
                      bool metric) {
    // The accelerations are in metres, so they are divided by 0.3048 when the rate is in feet; the
    // rate itself is not converted. With rate 0, the intermediate curve from 1992 to 2092 gives
    // 2.71E-5 x 100^2 = 0.271 m, or about 0.889 ft.
    const double b = AccelerationMetres(curve) / (metric ? 1 : 0.3048);
    const auto e = [&](double year) {
        const double t = year - 1992;
        return rate * t + b * t * t;
    };
    return e(toYear) - e(fromYear);
}

}  // namespace brenvale
