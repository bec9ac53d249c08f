/*
 * Follows the scour at the piers through a run and reports the largest values. At each step
 * PierScourAtStep gives one result per pier type and AddPierStep merges them into the running
 * maxima, which WritePierSummary prints at the end. Piers, results and maxima are matched by index
 * alone, so the pier list must keep its order and length for the whole run.
 */
#include "scour/pier_totals.h"

#include <cmath>

#include "common/number_format.h"
#include "engine/report_header.h"

namespace brenvale {

std::vector<PierScourResult> PierScourAtStep(const std::vector<PierType>& piers,
                                             const ScourInputs& scour,
                                             const ScourBridgeResult& bridge) {
    std::vector<PierScourResult> results;
    if (piers.empty()) {
        return results;
    }
    WidePierBed bed;
    // With a critical velocity given by the user both values stay 0, and Kw is then 1 at every
    // step.
    if (!scour.OverrideVc) {
        bed.D50 = scour.D50Size;
        bed.CriticalVelocity = bridge.Vc;
    }
    const double gravity = GravityOf(scour.Units);
    const double velocity = std::fabs(bridge.Flow.Velocity);
    for (const PierType& pier : piers) {
        results.push_back(LocalPierScour(pier.Geometry, bridge.Y1, velocity, gravity, bed));
    }
    return results;
}

void AddPierStep(std::vector<PierMaximum>& maxima, const std::vector<PierScourResult>& piers,
                 double time, const ScourBridgeResult& bridge, double contraction) {
    // The first step creates the entries with their starting values; later steps of the same size
    // leave them as they are.
    maxima.resize(piers.size());
    for (size_t i = 0; i < piers.size(); ++i) {
        PierMaximum& m = maxima[i];
        const PierScourResult& pier = piers[i];
        // The strict comparison keeps the earliest of equal steps. As LocalScour starts at -1,
        // even a step with zero scour is recorded, with its time and factors.
        if (pier.Scour > m.LocalScour) {
            m.LocalScour = pier.Scour;
            m.Time = time;
            m.Depth = bridge.Y1;
            m.Velocity = std::fabs(bridge.Flow.Velocity);
            m.At = pier;
        }
        // Kept apart from the local maximum because the two can fall at different steps. Local 5
        // with contraction 1 gives 6, and a later local 4 with contraction 3 gives 7: LocalScour
        // stays 5 while TotalScour becomes 7.
        const double total = contraction + pier.Scour;
        if (total > m.TotalScour) {
            m.TotalScour = total;
            m.TotalTime = time;
            m.ContractionAtTotal = contraction;
        }
    }
}

namespace {

std::string Fixed(int decimals, double x) {
    return FormatNumber(12, decimals, x);
}

// A typed dimension without trailing zeros.
std::string Dimension(double x) {
    return FormatNumberTrimmed(12, 3, x);
}

}  // namespace

void WritePierSummary(const std::vector<PierType>& piers, const std::vector<PierMaximum>& maxima,
                      UnitSystem units, ReportWriter& out) {
    // Maxima that never received a step are empty, so their size differs from that of the piers
    // and nothing is printed.
    if (piers.empty() || maxima.size() != piers.size()) {
        return;
    }
    const UnitLabels unit = LabelsFor(units);
    const std::string length = " " + unit.Length;
    out.Line("");
    out.Line(
        "Local scour at the piers, ys = 2.0 K1 K2 K3 Kw a^0.65 y1^0.35 Fr1^0.43, and total "
        "scour (contraction scour, Column 4 minus Column 14, plus local scour):");
    for (size_t i = 0; i < piers.size(); ++i) {
        const PierType& pier = piers[i];
        const PierMaximum& m = maxima[i];
        const PierGeometry& g = pier.Geometry;
        out.Line("");
        out.Line("Pier " + pier.Name + ": " + std::to_string(pier.Count) + " x " +
                 PierShapeWord(g.Shape) + ", a = " + Dimension(g.Width) + length +
                 ", L = " + Dimension(g.Length) + length + ", angle " + Dimension(g.Skew) +
                 " deg, bed " + BedConditionWord(g.Bed));
        out.Line("  Maximum local scour (" + unit.Length +
                 "): " + FormatNumber(10, 2, m.LocalScour) + " at " + HoursText(m.Time) + "; Y1 (" +
                 unit.Length + ") " + Fixed(2, m.Depth) + ", V1 (" + unit.Length + "/s) " +
                 Fixed(2, m.Velocity) + ", Fr1 " + Fixed(3, m.At.Froude) +
                 (m.At.Capped ? " (held at its ys/a limit)" : ""));
        // These factors belong to the step of the largest local scour, which need not be the step
        // of the largest total below.
        out.Line("  K1 " + Fixed(3, m.At.K1) + ", K2 " + Fixed(3, m.At.K2) + ", K3 " +
                 Fixed(3, m.At.K3) + ", Kw " + Fixed(3, m.At.Kw));
        // The local part is found by subtraction, as it is the local scour at the step of the
        // largest total and not LocalScour: a total of 7 with contraction 3 prints local 4.
        out.Line("  Maximum total scour (" + unit.Length +
                 "): " + FormatNumber(10, 2, m.TotalScour) + " at " + HoursText(m.TotalTime) +
                 " (contraction " + Fixed(2, m.ContractionAtTotal) + " + local " +
                 Fixed(2, m.TotalScour - m.ContractionAtTotal) + ")");
    }
}

}  // namespace brenvale
