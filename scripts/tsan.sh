#!/usr/bin/env bash
# Builds the libraries that start threads (the sweeps, the windows' runs) and their tests with
# ThreadSanitizer (the tsan preset, build-tsan) and runs the tests that use threads: the sweeps,
# runs in the window, cancel, close during a run. Qt is not instrumented; reports inside Qt's own
# libraries only are suppressed (scripts/tsan-suppressions.txt), never reports in our code.
# Exits non-zero on any failure or race report.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${BRENVALE_JOBS:-$(nproc)}"

# The tests that start threads, by suite.
run_filter='SweepTest.*'
ui_filter='WindowRunTest.*:WindowRunsTest.*:SensitivityFormTest.*:ProbabilisticFormTest.*'

cmake --preset tsan >/dev/null
cmake --build build-tsan -j"$jobs" --target run_tests ui_tests

export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan-suppressions.txt"
export QT_QPA_PLATFORM=offscreen
build-tsan/tests/run/run_tests --gtest_filter="$run_filter" --gtest_brief=1
build-tsan/tests/ui/ui_tests --gtest_filter="$ui_filter" --gtest_brief=1
echo "ThreadSanitizer: the threaded tests pass without a race report."
