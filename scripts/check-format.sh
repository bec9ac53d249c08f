#!/usr/bin/env bash
# Checks that every C++ source and header of the repository is formatted as clang-format
# formats it with the project's .clang-format; prints the differences and exits non-zero when
# any file is not. Fix them with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
    echo "check-format.sh: clang-format is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
fi
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "check-format.sh: the files above differ from clang-format's layout" >&2
    exit 1
fi
echo "Formatting: ${#files[@]} files as clang-format lays them out."
