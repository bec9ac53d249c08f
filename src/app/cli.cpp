#include <ostream>

#include "app/cli_commands.h"

namespace brenvale {

namespace {

const char* const Usage =
    "usage:\n"
    "  brenvale-cli run [--scour] [--timestamp TEXT] PROJECT.brv\n"
    "      Routes the tide and the stream inflow through the crossing of a project (with\n"
    "      --scour: with contraction scour) and writes the report to standard output.\n";

struct Subcommand {
    const char* name;
    int (*run)(const std::vector<std::string>&, std::ostream&, std::ostream&);
};

const Subcommand Subcommands[] = {
    {"run", RunReportCommand},
};

}  // namespace

int ReportFailure(const std::string& message, std::ostream& err) {
    err << "error: " << message << '\n';
    return 1;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        for (const Subcommand& command : Subcommands) {
            if (args[0] == command.name) {
                const std::vector<std::string> rest(args.begin() + 1, args.end());
                const int code = command.run(rest, out, err);
                if (code == 2) {
                    err << Usage;
                }
                return code;
            }
        }
    }
    err << Usage;
    return 2;
}

}  // namespace brenvale
