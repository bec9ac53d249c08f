/*
 * Carries out one run of a project: collects its inputs, runs the routing or the scour calculation
 * and records how it went. CollectForRun comes first, as it sets the ScourMode by which RunInto
 * picks the calculation; both RunCommand overloads see to that, while RunCollected expects it
 * done. RunInto hands each row to the caller's hook, then to the outcome, the warnings and the
 * progress.
 */
#include "run/run_command.h"

#include <ctime>
#include <type_traits>

#include "engine/tidal_stepper.h"
#include "project/collect_inputs.h"

namespace brenvale {

namespace {

// The run, its report into out (which has its own sink: hooks.Lines is not read here).
void RunInto(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info,
             ReportWriter& out, const RunHooks& hooks, RunOutcome& outcome) {
    // An outcome used before keeps nothing, and LastTime is the start time until a row is done.
    outcome = RunOutcome{};
    outcome.LastTime = data.StartTime;
    RunWarningWatch watch(data);
    long long total = 0;
    // After each row's own hook: the outcome, the warnings and the progress.
    auto rowDone = [&](const auto& row) {
        if (outcome.Rows == 0) {
            // The run's checks have passed by its first row.
            total = RoutingStepCount(data) + 1;
        }
        ++outcome.Rows;
        outcome.LastTime = row.Time;
        watch.Row(row.Time, row.TideElevation, row.BasinElevation, row.Converged);
        // A routing row has no Bridge.Flow, so this branch must not be compiled for it.
        if constexpr (std::is_same_v<std::decay_t<decltype(row)>, ScourStepResult>) {
            watch.ScourRow(row.Time, row.Bridge.Flow.Velocity, row.Bridge.Vc);
        }
        if (hooks.Progress) {
            hooks.Progress(outcome.Rows, total);
        }
    };
    // The caller's hook of the run's kind, then the rest.
    auto onRow = [&](const auto& hook) {
        // Holds the hook and rowDone by address; both outlive the run. A hook that throws leaves
        // its row uncounted.
        return [&rowDone, own = &hook](const auto& row) {
            if (*own) {
                (*own)(row);
            }
            rowDone(row);
        };
    };
    try {
        const RunStop stop = data.ScourMode
                                 ? RunScour(inputs, data, info, out, onRow(hooks.ScourRow),
                                            hooks.Cancel, hooks.Tables)
                                 : RunRouting(inputs, data, info, out, onRow(hooks.RoutingRow),
                                              hooks.Cancel, hooks.Tables);
        outcome.Cancelled = stop == RunStop::Cancelled;
    } catch (...) {
        // The outcome is a reference, so after an error the caller can still read the rows done
        // and their warnings.
        outcome.Warnings = watch.Warnings();
        throw;
    }
    outcome.Warnings = watch.Warnings();
}

}  // namespace

void CollectForRun(Project& project, bool scour) {
    project.Data.ScourMode = scour;
    CollectInputs(project.Inputs, project.Data);
    AttachTideStation(project.Inputs.Tide, project.Data);
}

void RunCollected(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info,
                  const RunHooks& hooks, RunOutcome& outcome) {
    ReportWriter out(hooks.Lines);
    RunInto(inputs, data, info, out, hooks, outcome);
}

void RunCommand(Project& project, bool scour, const ReportInfo& info, const RunHooks& hooks,
                RunOutcome& outcome) {
    CollectForRun(project, scour);
    RunCollected(project.Inputs, project.Data, info, hooks, outcome);
    // Reached after a cancelled run too, but not when the run throws.
    project.Data.LastRunWasScour = scour;
}

void RunCommand(Project& project, bool scour, const ReportInfo& info, ReportWriter& out) {
    CollectForRun(project, scour);
    RunOutcome outcome;
    RunInto(project.Inputs, project.Data, info, out, RunHooks{}, outcome);
    project.Data.LastRunWasScour = scour;
}

std::string CurrentTimeStamp() {
    const std::time_t now = std::time(nullptr);
    // Fills the caller's own buffer, where std::localtime would share one between threads.
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    const size_t length = std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return std::string(text, length);
}

std::string CancelledRunText(double time) {
    return "Run cancelled at " + HoursText(time);
}

}  // namespace brenvale
