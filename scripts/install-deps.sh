#!/usr/bin/env bash
# Installs the Debian packages Brenvale needs to build and test, when any is missing: directly
# when run as root, otherwise through sudo. Says what it installs.
set -euo pipefail
# The cross compiler, qemu-user and googletest's sources build and run the golden tests for
# arm64 (scripts/arm64-golden.sh); clang-format checks the layout of the sources; GNU parallel
# runs the Monte Carlo shards of a test; pybind11 and Python's development files build the
# Python module, NumPy and pytest test it.
packages=(g++ cmake locales libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev qt6-svg-dev
          fonts-liberation2 xvfb xauth python3-ezdxf poppler-utils clang libclang-rt-dev llvm
          clang-format g++-aarch64-linux-gnu qemu-user googletest parallel pybind11-dev python3-dev
          python3-numpy python3-pytest libtcd-dev xtide-data)

# Runs a command as root: itself when this script runs as root, else through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "install-deps.sh: run it as root, or install sudo, to install: $*" >&2
        exit 1
    fi
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing the missing Debian packages: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
else
    echo "The Debian packages Brenvale needs are installed."
fi

# A comma-decimal locale, under which a test checks that reports still print "." decimals.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    if [ -f /etc/locale.gen ] && command -v locale-gen >/dev/null; then
        echo "Generating the de_DE.UTF-8 locale (a test runs a report under it)"
        as_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
        grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
        as_root locale-gen >/dev/null
    fi
fi
