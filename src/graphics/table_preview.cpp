/*
 * Parses table cells into points and draws them as small plots whose scales make the data fill a
 * box given in pixels. ReadCellRows gives the readable points and the first problem; the points
 * set a data box, the box sets the scales, and the scales place curve, axes, marker and returned
 * points alike. X stays in true units while Y is multiplied by the vertical exaggeration, so
 * whatever joins a drawing or is handed back must use the same ratio. RowNearPixel then finds a
 * row again from those returned points. No state is held between calls.
 */
#include "graphics/table_preview.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/number_parse.h"
#include "common/number_tools.h"
#include "common/text_tools.h"
#include "graphics/bridge_drawing.h"
#include "graphics/plots.h"

namespace brenvale {

namespace {

constexpr int PreviewLayer = 1;
// Lettering about this many pixels tall in a preview.
constexpr double LetterPixels = 11;

using CellRows = std::vector<std::vector<std::string>>;

// A cell's text for a note: without the blanks around it, and short.
std::string NoteText(const std::string& cell) {
    return MessageExcerpt(Trim(cell), 20);
}

// Rows read down to the first blank first cell; every cell of a row must convert. X is the
// first cell, Y the second.
PreviewRows ReadCellRows(const CellRows& rows, const std::string& rowWord) {
    PreviewRows read;
    std::optional<double> previous;
    // Keeps the first problem only: once Row is set, later calls change nothing.
    const auto problem = [&](int row, const std::string& note) {
        if (read.Problem.Row == 0) {
            read.Problem.Row = row;
            read.Problem.Note = rowWord + " " + std::to_string(row) + ": " + note;
        }
    };
    // A row needs at least two cells: at(0) throws on an empty one, and values[1] is read below
    // without a check.
    for (size_t i = 0; i < rows.size() && !IsBlank(rows[i].at(0)); ++i) {
        const int row = static_cast<int>(i) + 1;
        std::vector<double> values;
        for (const std::string& cell : rows[i]) {
            const std::optional<double> value = TryParseDouble(cell);
            if (!value) {
                problem(row,
                        IsBlank(cell) ? "a value is missing" : NoteText(cell) + " is not a number");
                break;
            }
            values.push_back(*value);
        }
        // The loop above stopped at a bad cell, so the row is left out of Points. From here on a
        // point's index can differ from its table row, and only its Row field ties the two
        // together.
        if (values.size() < rows[i].size()) {
            previous.reset();
            continue;
        }
        // Equal first values pass; only a drop counts. Row is tested here, before problem() sets
        // it, so that a later drop cannot move the point of the first problem. With first cells 0,
        // 5, 3, 1 the note says that 3 is below row 2, and the point stays at row 3.
        if (previous && values[0] < *previous && read.Problem.Row == 0) {
            problem(row,
                    NoteText(rows[i][0]) + " is below " + rowWord + " " + std::to_string(row - 1));
            read.Problem.HasPoint = true;
            read.Problem.X = values[0];
            read.Problem.Y = values[1];
        }
        // A row that goes down is kept as well, so the line shows the drop where the marker is
        // put.
        read.Points.push_back({row, values[0], values[1]});
        previous = values[0];
    }
    return read;
}

// Brings the two-column rows into the shape that ReadCellRows also takes for the three-column
// deck.
CellRows CellsOf(const std::vector<GridRow>& rows) {
    CellRows cells;
    cells.reserve(rows.size());
    for (const GridRow& row : rows) {
        cells.push_back({row.Col1, row.Col2});
    }
    return cells;
}

// The bounds of the points added so far. It starts inside out, from plus to minus infinity, so the
// first point sets all four bounds and a box without points has MaxX below MinX.
struct Box {
    double MinX = std::numeric_limits<double>::infinity();
    double MinY = std::numeric_limits<double>::infinity();
    double MaxX = -std::numeric_limits<double>::infinity();
    double MaxY = -std::numeric_limits<double>::infinity();

    void Add(double x, double y) {
        MinX = std::min(MinX, x);
        MinY = std::min(MinY, y);
        MaxX = std::max(MaxX, x);
        MaxY = std::max(MaxY, y);
    }
};

// A span that can be divided by: a flat or empty span counts as 1.
double UsableSpan(double span) {
    return std::isfinite(span) && span > 0 ? span : 1.0;
}

// The scales that fill a box of the given pixels with the data box, lettering sized to
// LetterPixels: Horizontal is the lettering unit of the plots, Horizontal / Vertical the
// vertical exaggeration.
DrawingScales PreviewScales(const Box& box, int width, int height) {
    // 80 pixels of the width and 60 of the height stay free around the data; the lower limits keep
    // the divisor positive in a tiny box. For 480 by 260 pixels and data 100 wide and 10 high, a
    // pixel is 0.25 across and 0.05 up.
    const double xPerPixel = UsableSpan(box.MaxX - box.MinX) / std::max(40, width - 80);
    const double yPerPixel = UsableSpan(box.MaxY - box.MinY) / std::max(30, height - 60);
    // Lettering is drawn 0.4 units tall, so this unit makes it LetterPixels tall: at 0.25 per
    // pixel the unit is 6.875, and 0.4 of that is 2.75, or 11 pixels.
    const double unit = LetterPixels / 0.4 * xPerPixel;
    // Horizontal / Vertical comes out as xPerPixel / yPerPixel, 5 in the same example: data 10
    // high becomes 50 drawing units, which at 0.25 per pixel fills the 200 pixels left.
    return {unit, unit * yPerPixel / xPerPixel};
}

// A series as a line with its axes, lettered like the rating curves.
void DrawSeries(TDrawing& drawing, const std::vector<PreviewPoint>& points, const Box& box,
                const std::string& xTitle, const std::string& yTitle, const DrawingScales& scales) {
    const double ratio = scales.Horizontal / scales.Vertical;
    const double h = scales.Horizontal;
    TVertList line;
    for (const PreviewPoint& p : points) {
        line.AddPoint(p.X, ratio * p.Y);
    }
    drawing.SetColor(Cyan, PreviewLayer);
    drawing.SetLineStyle(0, 2, PreviewLayer, false);
    drawing.AddPolyline(line, PreviewLayer, true, true);
    // Aims at about five ticks along each axis. The axes start at the tick at or below the
    // smallest value, so the data does not begin before them.
    const double dx = NiceTick(UsableSpan(box.MaxX - box.MinX) / 5);
    const double dy = NiceTick(UsableSpan(box.MaxY - box.MinY) / 5);
    const double xMin = FloorToStep(box.MinX, dx);
    const double yMin = FloorToStep(box.MinY, dy);
    // When all values are equal and lie on a tick, floor and ceiling meet; the extra step keeps
    // the axis from having no length. The horizontal axis gets at least one step in the same way.
    const double yMax = std::max(CeilToStep(box.MaxY, dy), yMin + dy);
    drawing.SetColor(White, PreviewLayer);
    drawing.SetLineStyle(0, 1, PreviewLayer, false);
    drawing.AddHorizAxis(xTitle, PreviewLayer, xMin, yMin, std::max(box.MaxX, xMin + dx), dx,
                         0.2 * h, 0.4 * h, 0.4 * h, ratio, 1, 1, 0);
    drawing.AddVertAxis("", -1, xMin, yMin, yMax, dy, 0.2 * h, 0.4 * h, 0.4 * h, ratio, 1,
                        PreviewLayer, 1, 0);
    // The vertical axis's title reads across above its top label, whatever the labels' width:
    // turned beside them, a long title or wide labels made them overlap.
    // Values beyond any table's (1e300 typed by mistake) get no title, which could not be placed.
    const double titleY = ratio * yMax + 0.6 * h;
    if (std::fabs(titleY) < 1e100 && std::fabs(xMin) < 1e100) {
        drawing.AddJustifiedText(yTitle, 3, xMin, titleY, 0.4 * h, 0, PreviewLayer, false);
    }
}

// A red cross in a square about the point (drawing units).
void DrawMarker(TDrawing& drawing, double x, double y, double size) {
    drawing.SetColor(Red, PreviewLayer);
    drawing.SetLineStyle(0, 2, PreviewLayer, false);
    drawing.AddLine(PreviewLayer, true, x - size, y - size, x + size, y + size, true);
    drawing.AddLine(PreviewLayer, true, x - size, y + size, x + size, y - size, true);
    TVertList square;
    // The first corner comes again at the end to close the square. Callers pass 0.25 of the
    // lettering unit as size, about 7 pixels, which puts the sides 11 pixels from the point.
    for (const auto& [sx, sy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}) {
        square.AddPoint(x + sx * 1.6 * size, y + sy * 1.6 * size);
    }
    drawing.AddPolyline(square, PreviewLayer, true, true);
}

// Copies the points into drawing units: Y takes the vertical exaggeration, while X and the row
// numbers stay.
std::vector<PreviewPoint> Scaled(const std::vector<PreviewPoint>& points, double ratio) {
    std::vector<PreviewPoint> scaled = points;
    for (PreviewPoint& p : scaled) {
        p.Y *= ratio;
    }
    return scaled;
}

// False for a box without points too, whose spans are minus infinity, and for finite values so far
// apart that their difference overflows.
bool Finite(const Box& box) {
    return std::isfinite(box.MaxX - box.MinX) && std::isfinite(box.MaxY - box.MinY);
}

}  // namespace

PreviewRows ReadPreviewRows(const std::vector<GridRow>& rows, const std::string& rowWord) {
    return ReadCellRows(CellsOf(rows), rowWord);
}

TablePreview DrawTablePreview(PreviewTable table, const std::vector<GridRow>& rows, int width,
                              int height) {
    PreviewRows read = ReadPreviewRows(rows);
    const bool rating = table == PreviewTable::Basin || table == PreviewTable::BridgeOpening;
    // A rating table plots its elevation (first column) upwards against its area.
    if (rating) {
        // The swap comes before the box is built, so that scales, curve, marker and returned
        // points all see area as X. The problem's point must turn with the rows or the marker
        // would miss the curve.
        for (PreviewPoint& p : read.Points) {
            std::swap(p.X, p.Y);
        }
        std::swap(read.Problem.X, read.Problem.Y);
    }
    TablePreview preview;
    preview.Drawing = NewViewDrawing();
    // Set before the early return, so a table with no drawable row still tells what is wrong with
    // it.
    preview.Note = read.Problem.Note;
    Box box;
    for (const PreviewPoint& p : read.Points) {
        box.Add(p.X, p.Y);
    }
    if (read.Points.empty() || !Finite(box)) {
        return preview;
    }
    const DrawingScales scales = PreviewScales(box, width, height);
    const double ratio = scales.Horizontal / scales.Vertical;
    // A single rating row makes no curve and goes to DrawSeries instead, with the area still along
    // X.
    if (rating && read.Points.size() >= 2) {
        RatingCurve curve;
        for (const PreviewPoint& p : read.Points) {
            curve.Area.push_back(p.X);
            curve.Elevation.push_back(p.Y);
        }
        const char* title =
            table == PreviewTable::Basin ? "Basin Surface Area" : "Bridge Opening Area";
        DrawRatingCurve(*preview.Drawing, curve, title, "", scales);
    } else {
        const bool hydrograph = table == PreviewTable::Hydrograph;
        DrawSeries(*preview.Drawing, read.Points, box,
                   hydrograph ? "Time (hr)"
                   : rating   ? "Area"
                              : "Station",
                   hydrograph ? "DISCHARGE" : "ELEVATION", scales);
    }
    // The problem's point is in true units, so its Y needs the same ratio as the curve. A cell
    // that is not a number has no place and gets no marker.
    if (read.Problem.HasPoint) {
        DrawMarker(*preview.Drawing, read.Problem.X, ratio * read.Problem.Y,
                   0.25 * scales.Horizontal);
    }
    preview.Points = Scaled(read.Points, ratio);
    return preview;
}

TablePreview DrawCrossingPreview(const BridgeRoadwayTexts& texts, bool deck, int width,
                                 int height) {
    CellRows sectionCells;
    for (const SectionRowText& row : texts.Section) {
        sectionCells.push_back({row.Station, row.Elevation});
    }
    CellRows deckCells;
    for (const DeckRowText& row : texts.Deck) {
        deckCells.push_back({row.Station, row.HighChord, row.LowChord});
    }
    const PreviewRows section = ReadCellRows(sectionCells, "section row");
    const PreviewRows bridge = ReadCellRows(deckCells, "deck row");

    BridgeData data;
    Box box;
    for (const PreviewPoint& p : section.Points) {
        data.SectionStation.push_back(p.X);
        data.SectionElevation.push_back(p.Y);
        box.Add(p.X, p.Y);
    }
    for (size_t i = 0; i < bridge.Points.size(); ++i) {
        // Unreadable deck rows are missing from Points, so the cell is found by row number and not
        // by i: if row 2 is bad, the second point has Row 3 and its cells are deckCells[2].
        const int row = bridge.Points[i].Row - 1;
        data.DeckStation.push_back(bridge.Points[i].X);
        data.HighChord.push_back(bridge.Points[i].Y);
        // ReadCellRows keeps just the first two values, so the low chord is parsed again. The
        // result holds a value because a row is kept only when each of its cells converted.
        data.LowChord.push_back(*TryParseDouble(deckCells[row][2]));
        box.Add(data.DeckStation.back(), data.HighChord.back());
        box.Add(data.DeckStation.back(), data.LowChord.back());
    }

    // Both tables are drawn and share one box, but the note, the marker and the returned points
    // come from the chosen page alone.
    const PreviewRows& page = deck ? bridge : section;
    TablePreview preview;
    preview.Drawing = NewViewDrawing();
    preview.Note = page.Problem.Note;
    if (box.MaxX < box.MinX || !Finite(box)) {
        return preview;
    }
    const DrawingScales scales = PreviewScales(box, width, height);
    const double ve = scales.Horizontal / scales.Vertical;
    if (data.SectionCount() >= 2 && data.DeckCount() >= 2) {
        DrawCrossing(*preview.Drawing, data, ve);
    } else {
        // A table too short for the crossing: what there is of each, in the crossing's colours.
        const auto line = [&](const std::vector<PreviewPoint>& points, TColor color) {
            // The points carry the second column only, so of the deck this shows the high chord.
            // The low chord still counts in the box.
            TVertList vertices;
            for (const PreviewPoint& p : points) {
                vertices.AddPoint(p.X, ve * p.Y);
            }
            preview.Drawing->SetColor(color, PreviewLayer);
            preview.Drawing->AddPolyline(vertices, PreviewLayer, true, true);
        };
        line(section.Points, Red);
        line(bridge.Points, Grey);
    }
    if (page.Problem.HasPoint) {
        DrawMarker(*preview.Drawing, page.Problem.X, ve * page.Problem.Y, 0.25 * scales.Horizontal);
    }
    preview.Points = Scaled(page.Points, ve);
    return preview;
}

TablePreview DrawValuePlot(const std::vector<PreviewPoint>& points, const std::string& xTitle,
                           const std::string& yTitle, int width, int height) {
    // Note stays empty, as the points come in as numbers and no cells are read.
    TablePreview plot;
    plot.Drawing = NewViewDrawing();
    Box box;
    for (const PreviewPoint& p : points) {
        box.Add(p.X, p.Y);
    }
    if (points.empty() || !Finite(box)) {
        return plot;
    }
    const DrawingScales scales = PreviewScales(box, width, height);
    DrawSeries(*plot.Drawing, points, box, xTitle, yTitle, scales);
    plot.Points = Scaled(points, scales.Horizontal / scales.Vertical);
    return plot;
}

int RowNearPixel(const std::vector<PreviewPoint>& points, const TViewState& view, int px, int py,
                 int maxPixels) {
    int row = 0;
    // Squared distances are compared, which needs no root. With maxPixels 8 the limit is 64: a
    // point 8 pixels to the side counts, one 6 across and 6 down gives 72 and does not. The wide
    // type keeps the squares of far-off points from overflowing an int.
    long long best = static_cast<long long>(maxPixels) * maxPixels;
    for (const PreviewPoint& p : points) {
        const long long dx = WorldToScreenX(view, p.X) - px;
        const long long dy = WorldToScreenY(view, p.Y) - py;
        // Of points equally near, the last one wins. The points must be in drawing units, as the
        // previews return them, to match the view.
        if (dx * dx + dy * dy <= best) {
            best = dx * dx + dy * dy;
            row = p.Row;
        }
    }
    return row;
}

}  // namespace brenvale
