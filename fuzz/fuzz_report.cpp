// A report's text read back by the result plots and drawn, with either set of columns.

#include <exception>
#include <sstream>

#include "common/safe_file.h"
#include "fuzz_support.h"
#include "graphics/dxf_export.h"
#include "graphics/plots.h"

// Parses arbitrary report text into plot series and draws them, hydrographs first and water levels
// second. The first byte picks the options and the rest is the report. Each plot has its own try
// block, so a rejected hydrograph does not keep the water levels from being tried.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brenvale;
    if (size == 0) {
        return 0;
    }
    const std::vector<std::string> lines = SplitLines(fuzz::Text(data + 1, size - 1));
    ProjectData project;
    project.TidePeriod = 12.4;
    // Bit 1 picks the flow option and bit 0 the scour columns: a first byte of 3 means a given
    // hydrograph with scour.
    project.FlowOption =
        (data[0] & 2) ? StreamFlowOption::GivenHydrograph : StreamFlowOption::ConstantDischarge;
    const bool scour = data[0] & 1;
    try {
        TDrawing hydrographs;
        DrawHydrographs(hydrographs, ReadHydrographSeries(lines, project, scour), project, "T",
                        {10, 100});
        std::ostringstream dxf;
        TDxfExportState state;
        SaveToDXF(hydrographs, state, dxf);
    } catch (const std::exception&) {
    }
    try {
        TDrawing levels;
        DrawWaterLevels(levels, ReadWaterLevelSeries(lines), "T", {10, 1});
    } catch (const std::exception&) {
    }
    return 0;
}
