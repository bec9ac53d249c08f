/*
 * Routes a basin's water through a bridge opening and over a roadway against a tide, one row per
 * time step. Each step after the first searches by bisection for the basin level at which the
 * water released from storage plus the mean inflow equals the bridge and weir discharge. The steps
 * are chained: each averages its levels, areas and inflows with those of the row before, so rows
 * must be made in order. Discharge is positive out of the basin and negative into it.
 */
#include "literal_routing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brenvale::bench {

namespace {

struct Point {
    double x;
    double y;
};
using Table = std::vector<Point>;

Table TableOf(const TableData& t) {
    Table table;
    for (int i = 0; i < t.Count; ++i) {
        table.push_back({t.Col1[i], t.Col2[i]});
    }
    return table;
}

// Interpolates in the first segment that brackets x: there the two differences have opposite
// signs, or one is zero, so their product is below the tiny limit. With points (0, 0) and (10,
// 20), x = 4 gives -4 * 6 = -24 and the result 8. Ascending and descending tables both work.
// Outside the table the nearer end's value is held, or 0 is returned without hold; holding needs
// at least one row.
double Lookup(const Table& t, bool hold, double x) {
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if ((t[i].x - x) * (t[i + 1].x - x) < 1e-20) {
            // A vertical step has no slope to divide by; its first value is taken.
            if (t[i].x == t[i + 1].x) {
                return t[i].y;
            }
            return t[i].y + (t[i + 1].y - t[i].y) / (t[i + 1].x - t[i].x) * (x - t[i].x);
        }
    }
    if (!hold) {
        return 0;
    }
    const bool ascending = t.front().x < t.back().x;
    return (ascending ? x <= t.front().x : x >= t.front().x) ? t.front().y : t.back().y;
}

struct Literal {
    Table basin, bridge, roadway, hydrograph;
    double invert, gravity, cd, cw;

    double Area(double z) const { return Lookup(bridge, true, z); }

    // The sign s gives the direction, and l1 and l2 are the upstream levels used for critical
    // depth. With the invert at -8 and upper at 4, the limit is a head of 4: lower = 1 uses the
    // head of 3, lower = -2 gives critical flow at a depth of 8. The passed area is then replaced
    // by the one at critical depth.
    BridgeFlowResult Flow(double s, double upper, double lower, double area, double l1,
                          double l2) const {
        BridgeFlowResult r;
        r.FlowArea = area;
        const double h = upper - lower;
        if (h < 1e-20 || upper < invert) {
            return r;
        }
        if (h < (upper - invert) / 3) {
            r.Velocity = s * std::sqrt(2 * gravity * h);
        } else {
            const double d1 = (2.0 / 3.0) * (l1 - invert);
            const double d2 = (2.0 / 3.0) * (l2 - invert);
            r.Critical = true;
            r.Velocity = s * std::sqrt(gravity * std::fabs(d1 + d2) / 2);
            r.CriticalDepth = std::fabs(d1 + d2) / 2;
            r.FlowArea = (Area(invert + d1) + Area(invert + d2)) / 2;
        }
        r.Discharge = cd * r.FlowArea * r.Velocity;
        return r;
    }

    // One moment has a single upstream level, so it is passed twice and the mean of the two
    // critical depths is simply its own.
    BridgeFlowResult Instant(double hw, double tw) const {
        const double s = hw >= tw ? 1 : -1;
        const double u = std::max(hw, tw);
        return Flow(s, u, std::min(hw, tw), Area(std::min(hw, tw)), u, u);
    }

    // Arguments ending in e belong to the step's end and those in s to its start. The mean levels
    // decide the direction, but the area is the mean of the areas at the two downstream levels,
    // not the area at their mean.
    BridgeFlowResult Averaged(double he, double hs, double te, double ts) const {
        const double h = (he + hs) / 2;
        const double t = (te + ts) / 2;
        const double s = h >= t ? 1 : -1;
        const double area = s > 0 ? (Area(ts) + Area(te)) / 2 : (Area(hs) + Area(he)) / 2;
        return Flow(s, std::max(h, t), std::min(h, t), area, s > 0 ? hs : ts, s > 0 ? he : te);
    }

    double Weir(double hw, double tw) const {
        if (roadway.size() < 2) {
            return 0;
        }
        double lowest = 1e20;
        for (const Point& p : roadway) {
            lowest = std::min(lowest, p.y);
        }
        const double s = hw >= tw ? 1 : -1;
        const double u = std::max(hw, tw);
        const double d = std::min(hw, tw);
        if (u <= lowest) {
            return 0;
        }
        const double dx = (roadway.back().x - roadway.front().x) / 200;
        double q = 0;
        for (int k = 1; k <= 200; ++k) {
            // Samples the crest at the slice's middle, so no lookup falls outside the profile:
            // stations 0 to 1990 give slices of 9.95, the first sampled at 4.975.
            double z = Lookup(roadway, false, roadway.front().x + dx / 2 + (k - 1) * dx);
            // A crest under the downstream level counts as that level, so the head is what stands
            // above both: u = 7, d = 6.8 and a crest of 6.5 give 0.2. The test for u > z below
            // also keeps the logarithm's argument positive.
            if (z < d) {
                z = d;
            }
            if (u > z) {
                q = q + cw * dx * std::exp(1.5 * std::log(u - z));
            }
        }
        return s * q;
    }

    // Needs a hydrograph row. Nothing flows before the first time, while the last value holds
    // after the end; the lookup's own hold would also extend the first value backwards.
    double Inflow(double t) const {
        if (t < hydrograph.front().x) {
            return 0;
        }
        return t <= hydrograph.back().x ? Lookup(hydrograph, false, t) : hydrograph.back().y;
    }
};

double Tide(const ProjectData& d, double t) {
    return d.TideMeanElevation +
           d.TideAmplitude * std::cos(2 * std::numbers::pi * (t - d.TidePeakTime) / d.TidePeriod);
}

}  // namespace

std::vector<RoutingStepResult> LiteralRoutingRows(const ProjectData& data) {
    const Literal run{TableOf(data.BasinTable),     TableOf(data.BridgeAreaTable),
                      TableOf(data.RoadwayProfile), TableOf(data.StreamHydrograph),
                      data.BridgeAreaTable.Col1[0], data.Units == UnitSystem::English ? 32.2 : 9.81,
                      data.DischargeCoefficient,    data.WeirCoefficient};
    const double top = run.basin.back().x;
    // Steps are in hours, discharges per second.
    const double dt = data.TimeStep * 3600;
    // Rounds to whole steps, so a quotient just under 4800 does not lose its last row.
    const long long n =
        std::llround(std::nearbyint((data.EndTime - data.StartTime) / data.TimeStep));
    std::vector<RoutingStepResult> rows;
    double tOld = 0, hOld = 0, aOld = 0, qOld = 0;
    for (long long i = 0; i <= n; ++i) {
        RoutingStepResult row;
        // Multiplied out rather than summed, so rounding errors do not build up over long runs.
        row.Time = i * data.TimeStep + data.StartTime;
        row.TideElevation = Tide(data, row.Time);
        if (i == 0) {
            row.StreamInflow = run.Inflow(row.Time);
            row.BasinElevation = data.StartHeadwater;
            row.BasinArea = Lookup(run.basin, true, row.BasinElevation);
            row.Bridge = run.Instant(row.BasinElevation, row.TideElevation);
            row.WeirDischarge = run.Weir(row.BasinElevation, row.TideElevation);
        } else {
            row.StreamInflow = run.Inflow(row.Time);
            const double qMean = (qOld + row.StreamInflow) / 2;
            // The search starts between the bridge invert and the basin table's top.
            double hi = top, lo = run.invert, roof = top;
            row.Converged = false;
            for (int k = 1; k <= 101; ++k) {
                const double h = (hi + lo) / 2;
                row.BasinElevation = h;
                row.BasinArea = Lookup(run.basin, true, h);
                // The mean area times the fall in level over the step, plus the mean inflow: areas
                // of 1,000,000, a fall of 0.1 in 36 s and an inflow of 500 require about 3278.
                const double required = (row.BasinArea + aOld) / 2 * (hOld - h) / dt + qMean;
                row.Bridge = run.Averaged(h, hOld, row.TideElevation, tOld);
                row.WeirDischarge = run.Weir((h + hOld) / 2, (row.TideElevation + tOld) / 2);
                const double out = row.Bridge.Discharge + row.WeirDischarge;
                if (std::fabs(required - row.Bridge.Discharge - row.WeirDischarge) < 0.001) {
                    row.Converged = true;
                    break;
                }
                // Too little water is released to feed the outflow, so the level must be lower;
                // otherwise it must be higher. If 101 trials do not converge, the row keeps the
                // last one.
                if (required < out) {
                    hi = h;
                } else {
                    // The bracket has closed against its upper limit, so the level lies above it.
                    // The limit doubles, say from 19.85 to 39.7, and the search goes on.
                    if (hi - lo < 0.01 && std::fabs(roof - hi) < 0.0001) {
                        roof = 2 * roof;
                        hi = roof;
                    }
                    lo = h;
                }
            }
        }
        tOld = row.TideElevation;
        hOld = row.BasinElevation;
        aOld = row.BasinArea;
        qOld = row.StreamInflow;
        rows.push_back(row);
    }
    return rows;
}

}  // namespace brenvale::bench
