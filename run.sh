#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Brenvale (Release) and runs it on the bundled example:
# the desktop program when a display is available, otherwise the example's report printed by
# the command-line program.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
cmake --preset release
cmake --build build-release -j"$(nproc)"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x build-release/src/app/brenvale ]; then
    exec ./build-release/src/app/brenvale examples/oyster-creek.brv
fi
exec ./build-release/src/app/brenvale-cli run examples/oyster-creek.brv
