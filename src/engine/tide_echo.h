#pragma once

#include "engine/report_header.h"
#include "engine/report_writer.h"
#include "project/project_data.h"

namespace brenvale {

// The tide's lines of the report's input echo: the cosine's four lines as always when the
// cosine is used, else the tide table's rows; then, when chosen, the station's tide, the
// sea-level change and the shift of the tide's time 0.
void EchoTide(const ProjectInputs& inputs, const ProjectData& data, const UnitLabels& unit,
              ReportWriter& out);

}  // namespace brenvale
