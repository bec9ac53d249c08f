#!/usr/bin/env bash
# Installs the Debian packages Brenvale needs to build and test, when any is missing.
set -euo pipefail
packages=(g++ cmake libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev fonts-liberation2
          xvfb xauth)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
