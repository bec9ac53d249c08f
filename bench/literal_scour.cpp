/*
 * Routes the basin as the literal routing run does while the bridge opening deepens by scour. Each
 * bridge evaluation derives a critical velocity and a scour depth, and leaves its proposed invert
 * and scoured area in the shared Literal object. The next evaluation reads that area, so results
 * depend on the order of calls as well as on the arguments. The row loop tries basin levels by
 * bisection and moves the invert on once per step, after the search has ended.
 */
#include "literal_scour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/number_parse.h"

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

// Takes the first segment whose ends lie on either side of x, or one of whose ends is x. Beyond
// the table it gives 0, or with hold the value of the nearer end, for which the table must have a
// row.
double Lookup(const Table& t, bool hold, double x) {
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if ((t[i].x - x) * (t[i + 1].x - x) < 1e-20) {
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

// x^y as e^(y ln x) for the positive x of the scour run; 1 for y 0, 0 for x 0.
double Pow(double x, double y) {
    // Tested before x, so 0 to the power 0 is 1; the zero test for x then keeps it from the
    // logarithm.
    if (y == 0) {
        return 1;
    }
    if (x == 0) {
        return 0;
    }
    if (x < 0) {
        // The product raises its power error here; the heavy case never gets there.
        return std::nan("");
    }
    return std::exp(y * std::log(x));
}

// The tables and coefficients stay fixed during a run, while the four scour values change.
// currentInvert is the bed at the start of the step, newInvert the one proposed by the last
// evaluation, scourArea the area gained below the original invert, and rateLimited the most that
// one step may scour.
struct Literal {
    Table basin, bridge, roadway, hydrograph;
    double invert, gravity, cd, cw;
    // A reference, so the project data must outlive this object.
    const ProjectData& data;

    // The scour values of the last bridge evaluation.
    double currentInvert = 0, newInvert = 0, scourArea = 0, rateLimited = 0;

    double Area(double z) const { return Lookup(bridge, true, z); }

    // Chang's modification of Laursen's equations, in feet; a Metric project's values are
    // turned into feet and back.
    double Vc(double depth) const {
        // The given value is returned as parsed, in the project's own units: neither the lower
        // limit of 1 nor the conversion below applies to it.
        if (data.OverrideVc) {
            return ParseDouble(data.VcSoilText);
        }
        const bool metric = data.Units == UnitSystem::Metric;
        const double d50 = metric ? data.D50Size / MetresPerFoot : data.D50Size;
        const double y = metric ? depth / MetresPerFoot : depth;
        double vc = 0;
        if (d50 >= 0.1) {
            vc = 11.5 * Pow(y, 0.167) * Pow(d50, 0.33);
        } else {
            // The depth's exponent grows as the grain gets finer: about 0.43 at 0.002 ft and 0.78
            // at 0.0001 ft, where this limit stops it.
            const double d = d50 < 0.0001 ? 0.0001 : d50;
            const double x = 0.123 / Pow(d, 0.2);
            const double yx = Pow(y, x);
            vc = 11.5 * yx * Pow(d, 0.35);
        }
        // Applied in feet before converting back, so a Metric result is never below MetresPerFoot.
        // It also keeps the division by Vc away from zero.
        vc = vc < 1 ? 1 : vc;
        return metric ? MetresPerFoot * vc : vc;
    }

    // Y1, Vc, Y2 and Ys of an evaluation.
    void Scour(ScourBridgeResult& r, double y1, double vcDepth) const {
        r.Y1 = y1;
        r.Vc = Vc(vcDepth);
        // With Y1 = 6, a velocity of 5 and Vc = 3, Y2 is 10 and Ys 4. Inflow from the tide has a
        // negative velocity, so for a positive Y1 it gives no scour.
        r.Y2 = r.Y1 * r.Flow.Velocity / r.Vc;
        r.Ys = r.Y2 >= r.Y1 ? r.Y2 - r.Y1 : 0;
    }

    // Evaluates the starting moment, with no limit on the scour rate. The area is the channel
    // width times the downstream depth unless the flow is critical, when the table's area at
    // critical depth replaces it. It also sets newInvert and scourArea for the steps that follow.
    ScourBridgeResult Instant(double hw, double tw) {
        const double s = hw >= tw ? 1 : -1;
        const double u = std::max(hw, tw);
        const double d = std::min(hw, tw);
        ScourBridgeResult r;
        r.Flow.FlowArea = data.ChannelWidth * (d - invert);
        const double h = u - d;
        if (h >= 1e-20 && u >= invert) {
            if (h < (u - invert) / 3) {
                r.Flow.Velocity = s * std::sqrt(2 * gravity * h);
            } else {
                r.Flow.Critical = true;
                r.Flow.CriticalDepth = (2.0 / 3.0) * (u - invert);
                r.Flow.FlowArea = Area(invert + r.Flow.CriticalDepth);
                r.Flow.Velocity = s * std::sqrt(gravity * r.Flow.CriticalDepth);
            }
            r.Flow.Discharge = cd * r.Flow.FlowArea * r.Flow.Velocity;
        }
        Scour(r, d - invert, d - invert);
        r.SelectedScour = r.Ys;
        r.NewInvert = invert - r.Ys;
        newInvert = r.NewInvert;
        scourArea = (invert - newInvert) * data.ChannelWidth;
        return r;
    }

    // Evaluates one trial level of a step, with the arguments in the order end, start for the
    // basin and then for the tide. It is not repeatable: it reads scourArea as the previous
    // evaluation left it and then overwrites it, so an extra call would change later discharges.
    ScourBridgeResult Averaged(double he, double hs, double te, double ts) {
        const double hm = (he + hs) / 2;
        const double tm = (te + ts) / 2;
        // Measured from the mean tide level in both directions. When the basin stands higher this
        // equals Y1; when the tide does, Y1 uses the lower basin level instead.
        const double vcDepth = tm - currentInvert;
        const double s = hm >= tm ? 1 : -1;
        const double u = std::max(hm, tm);
        const double d = std::min(hm, tm);
        ScourBridgeResult r;
        r.Flow.FlowArea =
            (s > 0 ? (Area(ts) + Area(te)) / 2 : (Area(hs) + Area(he)) / 2) + scourArea;
        const double h = u - d;
        if (h >= 1e-20 && u >= invert) {
            if (h < (u - invert) / 3) {
                r.Flow.Velocity = s * std::sqrt(2 * gravity * h);
            } else {
                const double d1 = (2.0 / 3.0) * ((s > 0 ? ts : hs) - invert);
                const double d2 = (2.0 / 3.0) * ((s > 0 ? te : he) - invert);
                r.Flow.Critical = true;
                r.Flow.Velocity = s * std::sqrt(gravity * std::fabs(d1 + d2) / 2);
                r.Flow.CriticalDepth = std::fabs(d1 + d2) / 2;
                r.Flow.FlowArea = (Area(invert + d1) + Area(invert + d2)) / 2 + scourArea;
            }
            r.Flow.Discharge = cd * r.Flow.FlowArea * r.Flow.Velocity;
        }
        Scour(r, d - currentInvert, vcDepth);
        // The step takes the smaller of the computed scour and the rate's limit: Ys = 4 with a
        // limit of 0.015 lowers the bed by 0.015.
        r.SelectedScour = rateLimited < r.Ys ? rateLimited : r.Ys;
        // Counted from the step's starting invert, so repeated trials do not add up their scour.
        r.NewInvert = currentInvert - r.SelectedScour;
        newInvert = r.NewInvert;
        // Counted from the original invert, because the opening table describes the unscoured bed
        // and the whole hole must be added to it.
        scourArea = (invert - newInvert) * data.ChannelWidth;
        return r;
    }

    // Sums 200 equal slices of roadway, each with its crest taken at mid-slice and raised to the
    // downstream level where that is higher. A level not above the lowest crest, or a profile of
    // fewer than two points, gives no flow.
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
            double z = Lookup(roadway, false, roadway.front().x + dx / 2 + (k - 1) * dx);
            if (z < d) {
                z = d;
            }
            if (u > z) {
                q = q + cw * dx * Pow(u - z, 1.5);
            }
        }
        return s * q;
    }

    double Inflow(double t) const {
        // Checked first, so a project with constant discharge needs no hydrograph rows.
        if (data.FlowOption != StreamFlowOption::GivenHydrograph) {
            return data.ConstantDischarge;
        }
        if (t < hydrograph.front().x) {
            return 0;
        }
        return t <= hydrograph.back().x ? Lookup(hydrograph, false, t) : hydrograph.back().y;
    }
};

// Highest at TidePeakTime and lowest half a period later: a mean of 2 and an amplitude of 5.5 give
// 7.5 and -3.5.
double Tide(const ProjectData& d, double t) {
    return d.TideMeanElevation +
           d.TideAmplitude * std::cos(2 * std::numbers::pi * (t - d.TidePeakTime) / d.TidePeriod);
}

}  // namespace

// The basin and opening tables must each have a row: the first opening level is the original
// invert, and the last basin level is where the search's upper limit starts.
std::vector<ScourStepResult> LiteralScourRows(const ProjectData& data) {
    Literal run{TableOf(data.BasinTable),
                TableOf(data.BridgeAreaTable),
                TableOf(data.RoadwayProfile),
                TableOf(data.StreamHydrograph),
                data.BridgeAreaTable.Col1[0],
                data.Units == UnitSystem::English ? 32.2 : 9.81,
                data.DischargeCoefficient,
                data.WeirCoefficient,
                data};
    const double top = run.basin.back().x;
    const double dt = data.TimeStep * 3600;
    const long long n =
        std::llround(std::nearbyint((data.EndTime - data.StartTime) / data.TimeStep));
    std::vector<ScourStepResult> rows;
    double tOld = 0, hOld = 0, aOld = 0, qOld = 0;
    for (long long i = 0; i <= n; ++i) {
        ScourStepResult row;
        row.Time = i * data.TimeStep + data.StartTime;
        row.TideElevation = Tide(data, row.Time);
        row.Invert = run.invert;
        const double inflow = run.Inflow(row.Time);
        double area = 0;
        if (i == 0) {
            row.BasinElevation = data.StartHeadwater;
            area = Lookup(run.basin, true, row.BasinElevation);
            run.scourArea = 0;
            row.Bridge = run.Instant(row.BasinElevation, row.TideElevation);
            row.WeirDischarge = run.Weir(row.BasinElevation, row.TideElevation);
            // The first step starts from the bed that the opening evaluation left.
            run.currentInvert = run.newInvert;
            row.SelectedScour = row.Bridge.Ys < 0 ? row.Bridge.Ys : 0;
        } else {
            const double qMean =
                data.FlowOption == StreamFlowOption::GivenHydrograph ? (qOld + inflow) / 2 : inflow;
            double hi = top, lo = run.invert, roof = top;
            row.Converged = false;
            for (int k = 1; k <= 101; ++k) {
                const double h = (hi + lo) / 2;
                row.BasinElevation = h;
                area = Lookup(run.basin, true, h);
                const double required = (area + aOld) / 2 * (hOld - h) / dt + qMean;
                // Zero means not yet set, so this is worked out in the first trial of the first
                // step and then kept: 0.01 h at a rate of 1.5 gives 0.015. The starting row
                // therefore reports 0.
                if (run.rateLimited == 0) {
                    run.rateLimited = data.TimeStep * data.ScourRate;
                }
                row.Bridge = run.Averaged(h, hOld, row.TideElevation, tOld);
                row.WeirDischarge = run.Weir((h + hOld) / 2, (row.TideElevation + tOld) / 2);
                const double out = row.Bridge.Flow.Discharge + row.WeirDischarge;
                if (std::fabs(required - row.Bridge.Flow.Discharge - row.WeirDischarge) < 0.001) {
                    row.Converged = true;
                    break;
                }
                // Outflow beyond what storage and inflow supply means the trial level is too high.
                // When the bracket has shrunk against its upper limit instead, that limit is
                // doubled so that levels above the basin table can be reached.
                if (required < out) {
                    hi = h;
                } else {
                    if (hi - lo < 0.01 && std::fabs(roof - hi) < 0.0001) {
                        roof = 2 * roof;
                        hi = roof;
                    }
                    lo = h;
                }
            }
            row.SelectedScour = row.Bridge.Ys < run.rateLimited ? row.Bridge.Ys : run.rateLimited;
            // Flow slower than the critical velocity leaves the bed where the step began. The
            // row's own NewInvert is read from run below and follows this, while row.Bridge keeps
            // the trial's value.
            if (row.Bridge.Vc > row.Bridge.Flow.Velocity) {
                run.newInvert = run.currentInvert;
            }
            // Moved on only after the search, so that all trials of a step measure from the same
            // bed.
            run.currentInvert = run.newInvert;
        }
        row.RateLimitedScour = run.rateLimited;
        row.NewInvert = run.newInvert;
        // The next step averages with these, so they must be stored after the search has settled
        // the row.
        tOld = row.TideElevation;
        hOld = row.BasinElevation;
        aOld = area;
        qOld = inflow;
        rows.push_back(row);
    }
    return rows;
}

}  // namespace brenvale::bench
