/*
 * Writes the tide part of the report's input echo. EchoTide picks the table or the cosine lines,
 * then adds the station, sea-level and shift lines that apply. Two sources are read side by side:
 * ProjectInputs supplies the texts as entered, while the BaySide in ProjectData decides which
 * lines appear and supplies computed values.
 */
#include "engine/tide_echo.h"

#include "common/number_format.h"
#include "common/text_fields.h"

namespace brenvale {

namespace {

std::string Number(double x) {
    return FormatNumberTrimmed(12, 4, x);
}

void EchoTideTable(const TideInputs& tide, const BaySide& side, const UnitLabels& unit,
                   ReportWriter& out) {
    out.Line("Tide table (bay-side level against time): ");
    out.Heading1(PadRight("Data#", 10) + CenterText("Time (hr)", 15) +
                 CenterText("Level (" + unit.Length + ")", 15));
    // The row count comes from the BaySide's table but the cells from the input texts, so
    // tide.Table needs at least that many rows, in the same order.
    const std::size_t rows = side.Table.size();
    for (std::size_t i = 0; i < rows; ++i) {
        out.TableRow(PadRight(std::to_string(i + 1), 10) + CenterText(tide.Table[i].Col1, 15) +
                     CenterText(tide.Table[i].Col2, 15));
    }
}

// Dereferences side.Station without a test, so the caller must have checked that it is set.
void EchoStation(const TideInputs& tide, const BaySide& side, const UnitLabels& unit,
                 ReportWriter& out) {
    const StationTide& station = *side.Station;
    // The station's name is known only through the predictor; without one, the line falls back to
    // the station text of the inputs.
    if (station.Predictor) {
        const StationSummary& summary = station.Predictor->Station();
        out.Line("Astronomical tide of NOAA station " + summary.Id + ": " + summary.Name);
    } else {
        out.Line("Astronomical tide of NOAA station: " + tide.Station);
    }
    out.Line("Station datum: " + tide.Datum + "; station datum to project datum (" + unit.Length +
             "): " + tide.DatumOffset);
    out.Line("Time 0 of the run (UTC): " + FormatUtcTime(station.Start));
    out.Line(side.UseTable ? "The tide table is the storm surge on the astronomical tide"
                           : "The tidal cosine is the storm surge on the astronomical tide");
}

void EchoSeaLevel(const TideInputs& tide, const BaySide& side, const UnitLabels& unit,
                  ReportWriter& out) {
    const std::string line =
        "Sea-level change (" + unit.Length + "): " + Number(side.SeaLevelChange);
    // The amount is the BaySide's number in both forms; only "usace" adds the curve, rate and
    // years behind it, and other non-empty choices are reported as typed.
    if (tide.SeaLevel == "usace") {
        out.Line(line + " (USACE " + tide.SeaLevelCurve + " curve, local historic rate " +
                 tide.SeaLevelRate + " " + unit.Length + "/yr, from " + tide.SeaLevelFrom + " to " +
                 tide.SeaLevelTo + ")");
    } else {
        out.Line(line + " (typed)");
    }
}

}  // namespace

void EchoTide(const ProjectInputs& inputs, const ProjectData& data, const UnitLabels& unit,
              ReportWriter& out) {
    // A null side means the plain cosine with no additions, so the function ends after the four
    // cosine lines. A side without UseTable also prints those lines, but goes on to the optional
    // ones.
    const BaySide* side = data.Tide.get();
    if (side != nullptr && side->UseTable) {
        EchoTideTable(inputs.Tide, *side, unit, out);
    } else {
        out.Line("Tidal amplitude (" + unit.Length + "): " + inputs.TideAmplitude);
        out.Line("Mean tidal elevation (" + unit.Length + "): " + inputs.TideMeanElevation);
        out.Line("Tidal period (hr.): " + inputs.TidePeriod);
        out.Line("Tidal Peak Time (hr):" + inputs.TidePeakTime);
    }
    if (side == nullptr) {
        return;
    }
    if (side->Station) {
        EchoStation(inputs.Tide, *side, unit, out);
    }
    if (!inputs.Tide.SeaLevel.empty()) {
        EchoSeaLevel(inputs.Tide, *side, unit, out);
    }
    // The number decides whether the line appears, yet the text printed is the one entered.
    if (side->Shift != 0) {
        out.Line("Tide time 0 shift (hr.): " + inputs.Tide.Shift);
    }
}

}  // namespace brenvale
