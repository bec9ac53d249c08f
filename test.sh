#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Brenvale with warnings as errors and the address and
# undefined behaviour sanitizers, and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
cmake --preset ci
cmake --build build-test -j"$(nproc)"
ctest --preset ci -j"$(nproc)"
