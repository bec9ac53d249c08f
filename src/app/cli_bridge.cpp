/*
 * Two commands around bridge/roadway files: one turns such a file into roadway and bridge opening
 * tables, the other turns a HEC-RAS bridge into the lines of such a file. They share a small
 * argument parser and return 2 when it refuses. They differ in what a failure leaves behind: the
 * tables command still writes the roadway rows it has, the import writes nothing.
 */
#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/cli_commands.h"
#include "common/error.h"
#include "common/number_parse.h"
#include "geometry/bridge_file.h"
#include "geometry/hecras_import.h"
#include "geometry/table_generation.h"

namespace brenvale {

namespace {

// FILE plus "--OPTION VALUE" pairs in any order; false on anything else.
bool ParseFileAndOption(const std::vector<std::string>& args, const std::string& option,
                        std::string& file, std::optional<std::string>& value) {
    for (size_t i = 0; i < args.size(); ++i) {
        // The option counts once and needs a value: a second one, or one at the very end, falls
        // through to the "--" test and is refused. The value is taken as it stands, even when it
        // begins with "--".
        if (args[i] == option && i + 1 < args.size() && !value) {
            value = args[++i];
        } else if (args[i].starts_with("--") || !file.empty()) {
            return false;
        } else {
            file = args[i];
        }
    }
    return !file.empty();
}

void WriteRows(const std::vector<GridRow>& rows, std::ostream& out) {
    for (const GridRow& row : rows) {
        out << row.Col1 << ' ' << row.Col2 << '\n';
    }
}

}  // namespace

int BridgeTablesCommand(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    std::string file;
    std::optional<std::string> step;
    if (!ParseFileAndOption(args, "--step", file, step)) {
        return 2;
    }
    GeneratedTables tables;
    try {
        if (step) {
            // Only a check: the number is dropped and GenerateTables gets the text. Zero and
            // negative steps pass here.
            OptionNumber("--step", *step, false);
        }
        GenerateTables(ReadBridgeFile(file), step.value_or(DefaultElevationStep), tables);
    } catch (const std::exception& e) {
        // The roadway rows come before the opening table fails, as in the window's grids.
        WriteRows(tables.Roadway, out);
        // Flushed before the message, so that the rows come first when both streams go to the same
        // terminal.
        out.flush();
        return ReportFailure(e, err);
    }
    WriteRows(tables.Roadway, out);
    out << "--\n";
    WriteRows(tables.BridgeOpening, out);
    return 0;
}

int ImportHecRasCommand(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    std::string project;
    std::optional<std::string> station;
    if (!ParseFileAndOption(args, "--station", project, station)) {
        return 2;
    }
    std::vector<std::string> lines;
    try {
        const THECRasGeometry geometry(project);
        lines = BridgeFileLines(
            ImportBridgeTexts(geometry, ChosenBridge(geometry, station, "--station")));
    } catch (const std::exception& e) {
        return ReportFailure(e, err);
    }
    for (const std::string& line : lines) {
        out << line << '\n';
    }
    return 0;
}

}  // namespace brenvale
