/*
 * Draws the bridge crossing of a bridge/roadway file and writes it as DXF. The file's data is
 * collected, drawn into a drawing object, checked for coordinates that are not finite and only
 * then exported to text.
 */
#include <cmath>
#include <exception>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli_commands.h"
#include "common/error.h"
#include "geometry/bridge_file.h"
#include "graphics/bridge_drawing.h"
#include "graphics/drawing.h"
#include "graphics/dxf_export.h"

namespace brenvale {

namespace {

// An empty HScale or VScale means its option has not been met, which is how the parser finds a
// missing or a repeated one. The scales stay text until CrossingDrawingCommand reads them inside
// its try block, so a bad number ends with 1 and not with the usage and 2.
struct DrawingArguments {
    std::string File;
    std::optional<std::string> HScale;
    std::optional<std::string> VScale;
};

// FILE --hscale H --vscale V in any order, each once; false on anything else.
bool ParseDrawingArguments(const std::vector<std::string>& args, DrawingArguments& parsed) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--hscale" && i + 1 < args.size() && !parsed.HScale) {
            parsed.HScale = args[++i];
        } else if (args[i] == "--vscale" && i + 1 < args.size() && !parsed.VScale) {
            parsed.VScale = args[++i];
        } else if (args[i].starts_with("--") || !parsed.File.empty()) {
            return false;
        } else {
            parsed.File = args[i];
        }
    }
    return !parsed.File.empty() && parsed.HScale && parsed.VScale;
}

// Scales or elevations near the largest numbers give coordinates beyond them.
void CheckFinite(const TDrawing& drawing, const std::string& fileName) {
    for (const auto& object : drawing.Objects()) {
        // Infinity and NaN both fail the test. The extents of each object are looked at, not its
        // single points.
        for (const double value : {object->MinX, object->MinY, object->MaxX, object->MaxY}) {
            if (!std::isfinite(value)) {
                RaiseMessage(
                    "The drawing's coordinates overflow: check --hscale, --vscale and "
                    "the stations and elevations of " +
                    fileName);
            }
        }
    }
}

}  // namespace

int CrossingDrawingCommand(const std::vector<std::string>& args, std::ostream& out,
                           std::ostream& err) {
    DrawingArguments parsed;
    if (!ParseDrawingArguments(args, parsed)) {
        return 2;
    }
    // The whole file is built first, so a failure writes nothing to the output.
    std::ostringstream dxf;
    try {
        const double horizontal = OptionNumber("--hscale", *parsed.HScale, true);
        const double vertical = OptionNumber("--vscale", *parsed.VScale, true);
        const BridgeData data = CollectBridgeData(ReadBridgeFile(parsed.File));
        // H = 100 and V = 10 exaggerate the elevations 10 times, and 50 and 5 give the same
        // drawing, since only the ratio is passed on. OptionNumber has made sure that both are
        // above 0, so nothing is divided by zero; a quotient too large for a double is left to
        // CheckFinite.
        const double exaggeration = horizontal / vertical;
        const auto drawing = NewViewDrawing();
        DrawCrossing(*drawing, data, exaggeration);
        CheckFinite(*drawing, parsed.File);
        TDxfExportState state;
        SaveToDXF(*drawing, state, dxf);
    } catch (const std::exception& e) {
        return ReportFailure(e, err);
    }
    out << dxf.str();
    return 0;
}

}  // namespace brenvale
