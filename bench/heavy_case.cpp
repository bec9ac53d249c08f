/*
 * Builds a large project entirely from formulas and collects its input texts into numbers, so
 * repeated calls give the same case without reading a file.
 */
#include "heavy_case.h"

#include <cmath>

#include "common/number_format.h"
#include "project/collect_inputs.h"

namespace brenvale::bench {

namespace {

std::string Text(double x) {
    return FormatNumber(12, 4, x);
}

}  // namespace

Project HeavyCase() {
    Project project;
    ProjectInputs& in = project.Inputs;
    in.ProjectTitle = "Heavy crossing";
    in.StartTime = "0";
    in.EndTime = "48";
    in.TimeStep = "0.01";
    in.TideAmplitude = "5.5";
    in.TideMeanElevation = "2";
    in.TidePeriod = "12.42";
    in.TidePeakTime = "20";
    in.StartHeadwater = "2";
    in.D50Size = "0.002";
    in.ChannelWidth = "120";
    in.ScourRate = "1.5";
    in.FlowOption = StreamFlowOption::GivenHydrograph;
    for (int i = 0; i < 200; ++i) {
        const double basinLevel = -10 + i * 0.15;
        in.BasinTable[i] = {Text(basinLevel), Text(2.0e5 + 9.0e4 * i + 450.0 * i * i)};
        const double bridgeLevel = -8 + i * 0.08;
        in.BridgeAreaTable[i] = {Text(bridgeLevel), Text(i * 9.5 + 0.02 * i * i)};
        const double station = i * 10.0;
        // Runs from -1 at station 0 to 1 at 1990, so the crest is a dip of about 6.2 in the
        // middle, which the tide's peak of 2 + 5.5 = 7.5 overtops.
        const double offset = (station - 995) / 995;
        in.RoadwayProfile[i] = {Text(station),
                                Text(6.2 + 8 * offset * offset + 0.15 * std::sin(i * 0.7))};
    }
    for (int i = 0; i < 1000; ++i) {
        const double t = i * 0.05;
        // Rises from 0 to 1 at t = 16, giving a peak inflow of 80 + 5200 = 5280; the last row, at
        // 49.95, lies past the end time.
        const double shape = std::pow(t / 16, 3) * std::exp(3 * (1 - t / 16));
        in.StreamHydrograph[i] = {Text(t), Text(80 + 5200 * shape)};
    }
    // A caller that edits Inputs afterwards must collect again, or Data keeps the old values.
    CollectInputs(project.Inputs, project.Data);
    return project;
}

}  // namespace brenvale::bench
