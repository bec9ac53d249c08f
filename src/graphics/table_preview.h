#pragma once

// The small live plots beside the input tables: each table drawn as the run would read it,
// down to its first blank row, with the first row that would stop the run marked rather than
// refused. Drawn with the drawing kernel in drawing units, fitted later to the preview's box.

#include <memory>
#include <string>
#include <vector>

#include "common/grid_row.h"
#include "geometry/bridge_data.h"
#include "graphics/drawing.h"
#include "graphics/view_state.h"

namespace brenvale {

// Which table a preview shows, and so its axes.
enum class PreviewTable { Hydrograph, Basin, BridgeOpening, Roadway };

// A table row drawn: its number (from 1) and where it lies in the drawing.
struct PreviewPoint {
    int Row = 0;
    double X = 0;
    double Y = 0;
};

// The first row that would stop a run: a cell that is not a number, or a first value below the
// row before. A row that goes down has a place in the plot and gets a red marker there.
struct PreviewProblem {
    int Row = 0;  // 0: none
    std::string Note;
    bool HasPoint = false;
    double X = 0;  // in true units
    double Y = 0;
};

// The rows of a two-column table read as a run reads them, values in true units: first and
// second column for each row that converts, and the first problem. rowWord names the rows in
// the note ("row", "section row").
struct PreviewRows {
    std::vector<PreviewPoint> Points;
    PreviewProblem Problem;
};
PreviewRows ReadPreviewRows(const std::vector<GridRow>& rows, const std::string& rowWord = "row");

struct TablePreview {
    std::unique_ptr<TDrawing> Drawing;
    std::vector<PreviewPoint> Points;  // in drawing units
    std::string Note;                  // empty when every row reads
};

// The preview of a main window's table for a box of the given size in pixels: the hydrograph
// as discharge against time, the basin and bridge opening tables as the rating curves are
// drawn (elevation against area), the roadway as elevation against station. The vertical
// exaggeration makes the rows fill the box.
TablePreview DrawTablePreview(PreviewTable table, const std::vector<GridRow>& rows, int width,
                              int height);

// The crossing as its drawing shows it (the section, the deck's high and low chords), for the
// page of the section (deck false) or of the deck: its points and its note are that table's.
TablePreview DrawCrossingPreview(const BridgeRoadwayTexts& texts, bool deck, int width, int height);

// A line of points (X, Y in true units) on axes with the titles, for a box of the given size
// in pixels, as the previews draw their series: the sensitivity of a result to an input.
TablePreview DrawValuePlot(const std::vector<PreviewPoint>& points, const std::string& xTitle,
                           const std::string& yTitle, int width, int height);

// The row of the point nearest to the pixel within maxPixels in the view; 0 when none.
int RowNearPixel(const std::vector<PreviewPoint>& points, const TViewState& view, int px, int py,
                 int maxPixels);

}  // namespace brenvale
