/*
 * Writes a drawing to a stream in list order: the header template, an entities section filled by
 * the objects that are not hidden, and the end groups, which also close that section. One context
 * hands the caller's export state to each object in turn.
 */
#include "graphics/dxf_export.h"

#include <exception>
#include <string>

#include "common/error.h"
#include "graphics/dxf_groups.h"
#include "graphics/dxf_header.h"

namespace brenvale {

void SaveToDXF(const TDrawing& drawing, TDxfExportState& state, std::ostream& out) {
    WriteDxfHeaderTemplate(out, drawing.MinX, drawing.MinY, drawing.MaxX, drawing.MaxY);
    WriteGroup(out, 0, "SECTION");
    WriteGroup(out, 2, "ENTITIES");
    TDxfContext dc{out, state, drawing};
    int index = 0;
    for (const auto& object : drawing.Objects()) {
        if (!object->Hidden) {
            try {
                object->WriteDxfTo(dc);
            } catch (const std::exception&) {
                RaiseMessage("Error in write DXF for item: " + std::to_string(index) +
                             " ObjectID=" + std::to_string(object->Kind) +
                             " Handle=" + std::to_string(object->ID));
            }
        }
        // Hidden objects are counted too, so the reported index is the position in Objects().
        ++index;
    }
    WriteDxfEnd(out);
}

}  // namespace brenvale
