#!/usr/bin/env bash
# Cross-builds the engine libraries, brenvale-cli and the golden report tests for arm64 with
# Debian's g++-aarch64-linux-gnu (no windows, no Qt), and runs the golden tests and the program
# under qemu-aarch64 with the arm64 C++ runtime of Debian's cross packages: the digits of every
# report must be the same on every processor. GoogleTest for arm64 is built from Debian's
# googletest sources. Skips, loudly and with success, where those packages are missing
# (scripts/install-deps.sh installs them).
# Usage: scripts/arm64-golden.sh [BUILD_FOLDER]   (build-arm64 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-arm64}
sysroot=/usr/aarch64-linux-gnu

missing=()
command -v aarch64-linux-gnu-g++ >/dev/null || missing+=(g++-aarch64-linux-gnu)
command -v qemu-aarch64 >/dev/null || missing+=(qemu-user)
[ -f /usr/src/googletest/CMakeLists.txt ] || missing+=(googletest)
[ -d "$sysroot/lib" ] || missing+=(libstdc++-dev-arm64-cross)
if [ ${#missing[@]} -gt 0 ]; then
    echo "########################################################################" >&2
    echo "# SKIPPED: the arm64 golden report tests did not run." >&2
    echo "# Missing: ${missing[*]} (scripts/install-deps.sh installs them)." >&2
    echo "########################################################################" >&2
    exit 0
fi

toolchain=$PWD/scripts/arm64-toolchain.cmake
gtest=$PWD/$build/googletest

# GoogleTest for arm64, built once per build folder.
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$build/googletest-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
        -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
    cmake --build "$build/googletest-build" -j2 >/dev/null
    cmake --install "$build/googletest-build" >/dev/null
fi

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DBRENVALE_TESTS=ON -DBRENVALE_BENCH=OFF \
    -DBRENVALE_WERROR=ON -DGTest_DIR="$gtest/lib/cmake/GTest" >/dev/null
cmake --build "$build" -j2 --target brenvale-cli app_tests

# The checked reports, the crossing's DXF and the result CSV, in-process.
QEMU_LD_PREFIX=$sysroot qemu-aarch64 "$build/tests/app/app_tests" \
    --gtest_filter='Examples/ExampleReportTest.*:CliDrawingTest.WritesTheCheckedCrossingDxf:CliRunTest.CsvHoldsTheResultTableBesideTheReport'

# The program itself: a report written by the arm64 brenvale-cli is the checked one.
for example in oyster-creek mill-inlet-metric; do
    for scour in "" --scour; do
        golden=tests/data/reports/$example${scour:+-scour}.txt
        QEMU_LD_PREFIX=$sysroot qemu-aarch64 "$build/src/app/brenvale-cli" run \
            --timestamp "12/15/2026 05:05:03" $scour "examples/$example.brv" 2>/dev/null |
            cmp - "$golden"
    done
done
echo "arm64: the golden reports match under qemu-aarch64."
