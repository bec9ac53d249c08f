// The command-line program's peak resident memory for the heavy case run over 48 hours (4,801
// rows) and over 4,800 hours (480,001 rows), the report going to /dev/null: the report is
// streamed, so the two must be about the same, and under 30 MB.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/tidal_stepper.h"
#include "heavy_case.h"
#include "project/collect_inputs.h"
#include "project/project_file.h"

namespace {

// Peak resident memory (kB) of the program run on the project, its report to /dev/null; -1
// when it did not end well.
long PeakResidentKilobytes(const std::string& project, double& seconds) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(BRENVALE_CLI, BRENVALE_CLI, "run", project.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return usage.ru_maxrss;
}

}  // namespace

int main() {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("brenvale-cli-memory-" + std::to_string(getpid()));
    fs::create_directories(folder);
    int result = 0;
    for (const char* endTime : {"48", "4800"}) {
        brenvale::Project project = brenvale::bench::HeavyCase();
        project.Inputs.EndTime = endTime;
        brenvale::CollectInputs(project.Inputs, project.Data);
        const std::string file = (folder / (std::string("heavy-") + endTime + ".brv")).string();
        brenvale::WriteProjectFile(file, project);
        double seconds = 0;
        const long kilobytes = PeakResidentKilobytes(file, seconds);
        const long long rows = brenvale::RoutingStepCount(project.Data) + 1;
        if (kilobytes < 0) {
            std::printf("%lld rows: the run failed\n", rows);
            result = 1;
            continue;
        }
        std::printf("%7lld rows: peak resident memory %.1f MB (%.1f s)\n", rows, kilobytes / 1024.0,
                    seconds);
        if (kilobytes > 30 * 1024) {
            std::printf("  above the 30 MB limit\n");
            result = 1;
        }
    }
    fs::remove_all(folder);
    return result;
}
