#!/usr/bin/env bash
# Builds the fuzzing harnesses (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for SECONDS on a corpus seeded from the examples, the test fixtures and, when
# present, ../shared/testdata. Prints one line per harness (executions, coverage, result) and
# exits non-zero on any crash, timeout, leak or sanitizer report, whose reproducer is kept in
# fuzz-artifacts/.
#
#   scripts/fuzz.sh [SECONDS [SEED]]
#
# SEED (or the environment variable BRENVALE_FUZZ_SEED) fixes libFuzzer's random seed and runs
# the harnesses without address space randomization (the comparisons libFuzzer learns from
# include addresses), so that a run tries the same inputs in the same order every time; how
# many it gets through depends on the machine's speed. Without a seed every run picks its own.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
seed="${2:-${BRENVALE_FUZZ_SEED:-}}"
bash scripts/install-deps.sh
cmake --preset fuzz
cmake --build build-fuzz --target fuzz_harnesses -j"$(nproc)"

work="$PWD/build-fuzz/fuzz-run"
artifacts="fuzz-artifacts"
rm -rf "$work"
mkdir -p "$work/files" "$artifacts"

# seed NAME FILE...: copies the files into the harness's corpus.
seed() {
    local name="$1"
    shift
    mkdir -p "$work/$name"
    for f in "$@"; do
        [ -f "$f" ] && cp "$f" "$work/$name/$(echo "$f" | tr '/' '_')"
    done
    return 0
}
# The project harness takes a leading byte (routing or scour) before the file.
mkdir -p "$work/fuzz_project_file"
for f in examples/*.brv; do
    for mode in 0 1; do
        { printf "$mode"; cat "$f"; } > "$work/fuzz_project_file/$mode-$(basename "$f")"
    done
done
seed fuzz_bridge_file examples/*.brf
# The river-model harness takes project, plan and geometry cut at lines "====".
mkdir -p "$work/fuzz_hecras"
i=0
for prj in tests/data/hecras/*/*.prj ../shared/testdata/hecras/*/*.prj; do
    [ -f "$prj" ] || continue
    folder="$(dirname "$prj")"
    plan="$(ls "$folder"/*.[pP]0[0-9] 2>/dev/null | head -1)"
    geometry="$(ls "$folder"/*.[gG]0[0-9] 2>/dev/null | head -1)"
    [ -n "$plan" ] && [ -n "$geometry" ] || continue
    { sed 's/^Current Plan=.*/Current Plan=p01/' "$prj"; echo "===="
      sed 's/^Geom File=.*/Geom File=g01/' "$plan"; echo "===="; cat "$geometry"; } \
        > "$work/fuzz_hecras/model-$i"
    i=$((i + 1))
done
# The report harness takes a leading byte (the columns and the flow option) before the text.
mkdir -p "$work/fuzz_report"
for f in tests/data/reports/*.txt; do
    for mode in 0 1 2 3; do
        { printf "$mode"; cat "$f"; } > "$work/fuzz_report/$mode-$(basename "$f")"
    done
done
# Settings files as the program and its users write them.
mkdir -p "$work/fuzz_settings"
printf '[Brenvale_External]\nExternal=TRUE\n' > "$work/fuzz_settings/external.INI"
printf '[Brenvale_Report]\nOrganisation="Harbour & Road, Ltd"\n[History_Files_BrenvaleMain]\nCount=2\nFile_0=/data/a.brv\nFile_1=/data/b b.brv\n' \
    > "$work/fuzz_settings/full.INI"

options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536
         -print_final_stats=1)
launcher=()
if [ -n "$seed" ]; then
    options+=(-seed="$seed")
    if setarch "$(uname -m)" -R true 2>/dev/null; then
        launcher=(setarch "$(uname -m)" -R)
    else
        echo "Address space randomization cannot be turned off here: the seeded run may vary"
    fi
fi
failed=0
for harness in fuzz_project_file fuzz_bridge_file fuzz_hecras fuzz_report fuzz_settings; do
    if [ ! -x "build-fuzz/fuzz/$harness" ]; then
        echo "$harness: not built (see the configure output)"
        continue
    fi
    log="$work/$harness.log"
    set +e
    # The files a harness writes for its readers go to a folder of this run's.
    BRENVALE_FUZZ_FOLDER="$work/files/$harness" "${launcher[@]}" "build-fuzz/fuzz/$harness" \
        "$work/$harness" "${options[@]}" -artifact_prefix="$artifacts/$harness-" > "$log" 2>&1
    code=$?
    set -e
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)"
    coverage="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || true)"
    if [ "$code" -eq 0 ]; then
        result="ok"
    else
        result="FAILED (exit $code; see $log and $artifacts/)"
        failed=1
        grep -m 5 -E 'ERROR|SUMMARY|runtime error|timeout' "$log" || true
    fi
    echo "$harness: ${runs:-0} executions, coverage ${coverage:-0}, $result"
done
exit "$failed"
