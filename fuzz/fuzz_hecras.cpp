// A river model's project, plan and geometry texts (cut at lines "====") followed to every
// bridge, each imported as the station dialog's choice would import it.

#include <exception>

#include "fuzz_support.h"
#include "geometry/hecras_geometry.h"
#include "geometry/hecras_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brenvale;
    const std::vector<std::string> parts = fuzz::Parts(fuzz::Text(data, size), 3);
    const std::string project = fuzz::WriteInput("model.prj", parts[0]);
    fuzz::WriteInput("model.p01", parts[1]);
    fuzz::WriteInput("model.g01", parts[2]);
    try {
        const THECRasGeometry geometry(project);
        const std::vector<std::string> choices = BridgeStationChoices(geometry);
        for (size_t i = 1; i <= choices.size(); ++i) {
            try {
                ImportBridgeTexts(geometry, static_cast<int>(i));
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception&) {
    }
    return 0;
}
