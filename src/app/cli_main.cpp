/*
 * Connects the process to RunCommandLine and returns the exit code. The flush must come before
 * FinishOutput, since a failed write of buffered text may show only then.
 */
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/cli_commands.h"
#include "app/output_buffer.h"
#include "common/temporary_files.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    brenvale::RemoveTemporaryFilesOnSignals();
    brenvale::TOutputBuffer buffer(STDOUT_FILENO);
    std::ostream out(&buffer);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int code = brenvale::RunCommandLine(args, out, std::cerr);
    out.flush();
    return brenvale::FinishOutput(code, out, std::cerr, buffer.FailureErrno());
}
