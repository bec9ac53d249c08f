#include "geometry/table_generation.h"

#include <cmath>
#include <string>

#include "common/error.h"
#include "common/number_format.h"
#include "common/number_parse.h"
#include "common/table_order.h"

namespace brenvale {

namespace {

// A deck row's end of a segment is buried when the ground there reaches its low chord.
bool Buried(const TVertList& section, double station, double lowChord) {
    return section.Interpolate(ExtrapolationMode::HoldEnds, station) >= lowChord - 0.0001;
}

// The road crest: the ground left of the deck, the deck's high chord (or the ground where it
// lies higher), the ground right of the deck. Section points at a deck end station are left out.
TVertList BuildCrest(const BridgeData& data) {
    TVertList crest;
    const double deckFirst = data.DeckStation.front();
    const double deckLast = data.DeckStation.back();
    for (int i = 0; i < data.SectionCount(); ++i) {
        if (data.SectionStation[i] < deckFirst) {
            crest.AddPoint(data.SectionStation[i], data.SectionElevation[i]);
        }
    }
    for (int i = 0; i < data.DeckCount(); ++i) {
        const double ground = GroundElevationAt(data, data.DeckStation[i]);
        crest.AddPoint(data.DeckStation[i],
                       data.HighChord[i] > ground ? data.HighChord[i] : ground);
    }
    for (int i = 0; i < data.SectionCount(); ++i) {
        if (data.SectionStation[i] > deckLast) {
            crest.AddPoint(data.SectionStation[i], data.SectionElevation[i]);
        }
    }
    return crest;
}

// The low chord, raised to the ground where the ground lies higher.
TVertList BuildChordLine(const BridgeData& data, const TVertList& section) {
    TVertList chord;
    for (int i = 0; i < data.DeckCount(); ++i) {
        const double ground = section.Interpolate(ExtrapolationMode::HoldEnds, data.DeckStation[i]);
        chord.AddPoint(data.DeckStation[i], data.LowChord[i] >= ground ? data.LowChord[i] : ground);
    }
    return chord;
}

// One pair of points per deck segment that is not buried at both ends; a buried end takes the
// ground elevation, an open end the low chord.
TVertList BuildOpenSegments(const BridgeData& data, const TVertList& section) {
    TVertList open;
    const auto& station = data.DeckStation;
    const auto& low = data.LowChord;
    bool leftBuried = Buried(section, station[0], low[0]);
    for (int i = 0; i + 1 < data.DeckCount(); ++i) {
        const bool rightBuried = Buried(section, station[i + 1], low[i + 1]);
        const auto ground = [&](int row) {
            return section.Interpolate(ExtrapolationMode::HoldEnds, station[row]);
        };
        if (!(leftBuried && rightBuried)) {
            open.AddPoint(station[i], leftBuried ? ground(i) : low[i]);
            open.AddPoint(station[i + 1], rightBuried ? ground(i + 1) : low[i + 1]);
        }
        leftBuried = rightBuried;
    }
    return open;
}

// Flow area at a water level: the wet section under the open deck segments, less its part
// above the (raised) low chord.
double OpeningArea(const TableGeneration& generation, double elevation) {
    double area = 0;
    const auto& points = generation.OpenSegments.Vertices();
    for (size_t w = 0; w + 1 < points.size(); w += 2) {
        const double left = points[w].X;
        const double right = points[w + 1].X;
        area += generation.Section.OpenWaterArea(left, right, elevation) -
                generation.ChordLine.OpenWaterArea(left, right, elevation);
    }
    return area;
}

}  // namespace

double GroundElevationAt(const BridgeData& data, double station) {
    const auto& x = data.SectionStation;
    const auto& y = data.SectionElevation;
    for (int i = 0; i + 1 < data.SectionCount(); ++i) {
        if (x[i] - 0.0001 <= station && station <= x[i + 1] + 0.0001) {
            if (x[i + 1] == x[i]) {
                return y[i];
            }
            return y[i] + (y[i + 1] - y[i]) / (x[i + 1] - x[i]) * (station - x[i]);
        }
    }
    return -1e20;
}

TableGeneration PrepareTableGeneration(const BridgeData& data) {
    if (data.SectionCount() < 2 || data.DeckCount() < 2) {
        RaiseMessage("The stream section and the bridge deck need at least 2 rows each");
    }
    // A section entered right to left would give an opening table of zeros.
    CheckAscending("stream section", data.SectionStation, data.SectionStationText,
                   data.SectionCount());
    CheckAscending("bridge deck", data.DeckStation, data.DeckStationText, data.DeckCount());
    TableGeneration generation;
    generation.Crest = BuildCrest(data);
    for (int i = 0; i < data.SectionCount(); ++i) {
        generation.Section.AddPoint(data.SectionStation[i], data.SectionElevation[i]);
    }
    generation.ChordLine = BuildChordLine(data, generation.Section);
    generation.OpenSegments = BuildOpenSegments(data, generation.Section);
    if (generation.OpenSegments.Count() == 0) {
        RaiseMessage("No opening found under the bridge deck");
    }
    if (generation.Crest.Count() > RoadwayGridRows) {
        RaiseMessage(
            "Too many rows for the roadway table: " + std::to_string(generation.Crest.Count()) +
            " (at most " + std::to_string(RoadwayGridRows) + ")");
    }
    generation.Bottom = generation.Section.GetExtents().MinY;
    for (const TVertix& point : generation.OpenSegments.Vertices()) {
        if (point.Y > generation.Top) {
            generation.Top = point.Y;
        }
    }
    return generation;
}

double ParseElevationStep(const std::string& text) {
    const auto step = TryParseDouble(text);
    if (!step) {
        RaiseMessage("Input error");
    }
    return *step;
}

std::vector<GridRow> RoadwayRows(const TableGeneration& generation) {
    std::vector<GridRow> rows;
    for (const TVertix& point : generation.Crest.Vertices()) {
        rows.push_back({FormatNumberTrimmed(10, 2, point.X), FormatNumberTrimmed(10, 2, point.Y)});
    }
    return rows;
}

TVertList OpeningAreaTable(const TableGeneration& generation, double step) {
    TVertList table;
    table.AddPoint(generation.Bottom, 0);
    for (int q = 2; q <= OpeningTableRows; ++q) {
        double elevation = (q - 1) * step + generation.Bottom;
        const bool last = elevation >= generation.Top;
        if (last) {
            elevation = generation.Top;
        }
        table.AddPoint(elevation, OpeningArea(generation, elevation));
        if (last) {
            return table;
        }
    }
    RaiseMessage("Step too small and generate more than 200 data points");
}

std::vector<GridRow> BridgeOpeningRows(const TableGeneration& generation, double step) {
    const TVertList table = OpeningAreaTable(generation, step);
    std::vector<GridRow> rows;
    for (const TVertix& row : table.Vertices()) {
        // Coordinates near the largest numbers give areas beyond them.
        if (!std::isfinite(row.X) || !std::isfinite(row.Y)) {
            RaiseMessage(
                "The bridge opening area overflows: check the elevations and stations of the "
                "stream section and the bridge deck");
        }
        rows.push_back({FormatNumber(10, 3, row.X), FormatNumber(12, 3, row.Y)});
    }
    return rows;
}

void GenerateTables(const BridgeRoadwayTexts& texts, const std::string& stepText,
                    GeneratedTables& tables) {
    tables = GeneratedTables{};
    const TableGeneration generation = PrepareTableGeneration(CollectBridgeData(texts));
    const double step = ParseElevationStep(stepText);
    tables.Roadway = RoadwayRows(generation);
    tables.BridgeOpening = BridgeOpeningRows(generation, step);
}

}  // namespace brenvale
