#!/usr/bin/env bash
# Builds the command-line program's test under an address-space limit without sanitizers (the
# plain preset, build-plain; a sanitizer's shadow memory cannot live under the limit) and runs
# it: under every limit a command that writes a file succeeds or says "error: out of memory"
# and leaves no file, also in brenvale-cli itself. Only that test program (and brenvale-cli) is
# built.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${BRENVALE_JOBS:-$(nproc)}"

cmake --preset plain >/dev/null
cmake --build build-plain -j"$jobs" --target cli_memory_tests
QT_QPA_PLATFORM=offscreen build-plain/tests/app/cli_memory_tests --gtest_brief=1
echo "Memory limit: every failed allocation ended in a message."
