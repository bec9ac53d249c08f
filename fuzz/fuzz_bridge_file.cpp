// A bridge/roadway file read, its tables generated and its crossing written as DXF.

#include <exception>
#include <sstream>

#include "fuzz_support.h"
#include "geometry/bridge_file.h"
#include "geometry/table_generation.h"
#include "graphics/bridge_drawing.h"
#include "graphics/dxf_export.h"

// Feeds arbitrary bytes through the bridge file reader, then through table generation and the DXF
// drawing. Standard exceptions count as ordinary rejections of bad input; a crash or any other
// exception still reaches the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brenvale;
    const std::string file = fuzz::WriteInput("bridge.brf", fuzz::Text(data, size));
    BridgeRoadwayTexts texts;
    try {
        texts = ReadBridgeFile(file);
    } catch (const std::exception&) {
        return 0;
    }
    // Has its own try block, so texts that table generation rejects still go on to the drawing.
    try {
        GeneratedTables tables;
        GenerateTables(texts, "1.0", tables);
    } catch (const std::exception&) {
    }
    try {
        const BridgeData bridge = CollectBridgeData(texts);
        auto drawing = NewViewDrawing();
        DrawCrossing(*drawing, bridge, 10);
        std::ostringstream dxf;
        TDxfExportState state;
        SaveToDXF(*drawing, state, dxf);
    } catch (const std::exception&) {
    }
    return 0;
}
