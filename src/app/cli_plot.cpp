/*
 * Draws one of five plots of a project and writes it to a file. The arguments are parsed and the
 * output file checked first, then the drawing is built, its texts are placed and it is exported,
 * in that order. Rating curves come straight from the collected tables, while the other kinds need
 * a run, whose scour rows or report lines supply the series. DXF is written directly; SVG, PNG and
 * PDF go through the Qt part, when the build has it.
 */
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/cli_commands.h"
#include "app/output_files.h"
#include "common/error.h"
#include "engine/report_writer.h"
#include "graphics/bridge_drawing.h"
#include "graphics/pier_scour_plot.h"
#include "graphics/plots.h"
#include "graphics/view_commands.h"
#include "project/collect_inputs.h"
#include "run/run_command.h"

#include <sstream>

#include "common/safe_file.h"
#include "graphics/dxf_export.h"

#if BRENVALE_WITH_QT
#include "app/cli_qt.h"
#endif

namespace brenvale {

namespace {

// The view the scales are proposed for when none are given: 1000 x 700 pixels at 96 per inch.
constexpr int NominalWidth = 1000;
constexpr int NominalHeight = 700;
constexpr double NominalPixelsPerInch = 96;

// The optional fields tell an option not given from one given, which is how a repeat is caught;
// Scour is a plain flag and may be repeated.
struct PlotArguments {
    std::string Kind;
    std::string Project;
    bool Scour = false;
    std::optional<std::string> HScale;
    std::optional<std::string> VScale;
    std::optional<std::string> Out;
};

// BuildPlot draws levels for whatever kind it does not test for, so a kind added here needs a
// branch there too.
bool KnownKind(const std::string& kind) {
    return kind == "basin-rating" || kind == "bridge-rating" || kind == "hydrograph" ||
           kind == "levels" || kind == "pier-scour";
}

// The text after the last dot, in lower case and without the dot: "out/Plot.DXF" gives "dxf".
std::string LowerExtension(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    // A slash after the last dot puts the dot in a folder name: "runs.v2/plot" has no extension.
    if (dot == std::string::npos || name.find('/', dot) != std::string::npos) {
        return "";
    }
    std::string extension = name.substr(dot + 1);
    for (char& c : extension) {
        // tolower is undefined for most negative values, which a plain char can hold, hence the
        // unsigned cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension;
}

// KIND PROJECT [--scour] [--hscale H --vscale V] --out FILE, FILE ending in a known format.
bool ParsePlotArguments(const std::vector<std::string>& args, PlotArguments& plot) {
    std::vector<std::string> words;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--scour") {
            plot.Scour = true;
        } else if (arg == "--hscale" && hasValue && !plot.HScale) {
            plot.HScale = args[++i];
        } else if (arg == "--vscale" && hasValue && !plot.VScale) {
            plot.VScale = args[++i];
        } else if (arg == "--out" && hasValue && !plot.Out) {
            plot.Out = args[++i];
        } else if (arg.starts_with("--")) {
            // Also reached by a repeated --hscale, --vscale or --out and by one with no word after
            // it, since their branches then do not match.
            return false;
        } else {
            words.push_back(arg);
        }
    }
    // Both scales or neither: ScalesFor tests HScale alone and then reads VScale.
    if (words.size() != 2 || !KnownKind(words[0]) || !plot.Out ||
        plot.HScale.has_value() != plot.VScale.has_value()) {
        return false;
    }
    plot.Kind = words[0];
    plot.Project = words[1];
    const std::string extension = LowerExtension(*plot.Out);
    return extension == "dxf" || extension == "svg" || extension == "png" || extension == "pdf";
}

// The scales typed, or those the dialog proposes for the nominal view.
DrawingScales ScalesFor(const PlotArguments& plot, const PlotBox& box, UnitSystem units) {
    if (plot.HScale) {
        return {OptionNumber("--hscale", *plot.HScale, true),
                OptionNumber("--vscale", *plot.VScale, true)};
    }
    return ProposedPlotScales(box, NominalWidth, NominalHeight, NominalPixelsPerInch, units);
}

// The plot as the window draws it; the run's report is read back for the result plots.
std::unique_ptr<TDrawing> BuildPlot(const PlotArguments& plot) {
    Project project = ReadProjectArgument(plot.Project);
    auto drawing = NewViewDrawing();
    const std::string title = project.Inputs.ProjectTitle;
    if (plot.Kind == "basin-rating" || plot.Kind == "bridge-rating") {
        // Units and tables are read from project.Data below, so the inputs are collected first; no
        // run is needed.
        CollectInputs(project.Inputs, project.Data);
        const bool basin = plot.Kind == "basin-rating";
        const RatingCurve curve =
            basin ? RatingCurveOf(project.Data.BasinTable,
                                  "The tidal basin table needs at least 2 rows")
                  : RatingCurveOf(project.Data.BridgeAreaTable,
                                  "The bridge opening table needs at least 2 rows");
        const DrawingScales scales = ScalesFor(plot, RatingCurveBox(curve), project.Data.Units);
        DrawRatingCurve(*drawing, curve, basin ? "Basin Surface Area" : "Bridge Opening Area", "",
                        scales, project.Data.Units);
        return drawing;
    }
    ReportInfo info;
    info.TimeStamp = "";
    if (plot.Kind == "pier-scour") {
        // The scour run's rows, as the window keeps them for its plot.
        std::vector<ScourStepResult> rows;
        RunHooks hooks;
        // The hook appends to rows by reference, so rows has to outlive the run.
        hooks.ScourRow = [&rows](const ScourStepResult& row) { rows.push_back(row); };
        RunOutcome outcome;
        // Scour is on whatever --scour says, since the plot is made of scour rows.
        RunCommand(project, true, info, hooks, outcome);
        const PierScourSeries series = PierScourSeriesOf(rows, project.Data.Piers);
        const DrawingScales scales = ScalesFor(plot, PierScourBox(series), project.Data.Units);
        DrawPierScour(*drawing, series, title, project.Data.Units, scales);
        return drawing;
    }
    ReportWriter report;
    // The same flag goes to ReadHydrographSeries below, so that the report is read as it was
    // written.
    RunCommand(project, plot.Scour, info, report);
    if (plot.Kind == "hydrograph") {
        const HydrographSeries series =
            ReadHydrographSeries(report.Lines(), project.Data, plot.Scour);
        // The box is taken over both series, so that proposed scales suit the two together.
        const DrawingScales scales =
            ScalesFor(plot, SeriesBox(series.Stream, series.Tidal), project.Data.Units);
        DrawHydrographs(*drawing, series, project.Data, title, scales);
    } else {
        const WaterLevelSeries series = ReadWaterLevelSeries(report.Lines());
        const DrawingScales scales =
            ScalesFor(plot, SeriesBox(series.Tailwater, series.Headwater), project.Data.Units);
        DrawWaterLevels(*drawing, series, title, scales, project.Data.Units);
    }
    return drawing;
}

// Texts are placed when they are drawn: draw once on the nominal view, fitted, as the window
// draws its plot before it is exported.
void PlaceTexts(const TDrawing& drawing) {
    TViewState view;
    SetClientSize(view, NominalWidth, NominalHeight);
    FitBox(view, ObjectsBox(drawing));
    // The canvas is a throwaway: the pass is made for the placement it leaves with the drawing's
    // texts.
    TNullCanvas canvas;
    RedrawAll(drawing, view, canvas);
}

// A DXF file is written without Qt; the images, SVG pictures and PDF pages need it.
void WritePlot(const TDrawing& drawing, const std::string& fileName) {
    // ParsePlotArguments lets through only four extensions, so anything else here is svg, png or
    // pdf.
    if (LowerExtension(fileName) != "dxf") {
#if BRENVALE_WITH_QT
        StartCliQt().ExportDrawing(drawing, fileName);
        return;
#else
        RaiseMessage("This build writes plots as DXF only: " + fileName);
#endif
    }
    // The whole DXF text is built in memory first, so a failure while generating it leaves the
    // file untouched.
    std::ostringstream out;
    TDxfExportState state;
    SaveToDXF(drawing, state, out);
    WriteFileSafely(fileName, out.str());
}

}  // namespace

int PlotCommand(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    PlotArguments plot;
    if (!ParsePlotArguments(args, plot)) {
        return 2;
    }
    // Nothing else goes to standard output: the plot may be written there.
    if (CheckOutputFiles({plot.Project}, {*plot.Out}, nullptr, err) != 0) {
        return 2;
    }
    try {
        const std::unique_ptr<TDrawing> drawing = BuildPlot(plot);
        PlaceTexts(*drawing);
        WritePlot(*drawing, *plot.Out);
    } catch (const std::exception& e) {
        return ReportFailure(e, err);
    }
    return 0;
}

}  // namespace brenvale
