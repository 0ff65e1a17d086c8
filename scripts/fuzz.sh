#!/bin/bash
# Runs fuzz targets for a while: scripts/fuzz.sh [--built] TARGET SECONDS
# [OPTION...]. TARGET is package, page or picture, or all for the three side
# by side; any further options go to libFuzzer (for example -fork=4). SECONDS
# "replay" runs every seed and every committed regression once, and nothing
# else, so that the result depends only on the code (the test command does
# this). The targets are those of the sanitizer build (scripts/build-sanitize.sh,
# build-sanitize or FOLIOBOX_SANITIZE_BUILD_DIR), which the script sets up and
# builds first unless --built says that the caller has (scripts/test.sh). They
# start from the seeds that make_seeds writes and the inputs of
# tests/regressions/TARGET, and keep the inputs that reached something new in
# build-sanitize/fuzz/corpus/TARGET for the next run. An input that crashes,
# leaks, hangs or takes too much memory is written to
# build-sanitize/fuzz/findings/TARGET, and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."

built=""
if [ "${1:-}" = --built ]; then
    built=yes
    shift
fi
if [ $# -lt 2 ]; then
    echo "usage: scripts/fuzz.sh [--built] package|page|picture|all SECONDS [LIBFUZZER_OPTION...]" >&2
    exit 2
fi
target=$1
seconds=$2
shift 2
case "$target" in
    package|page|picture) targets=("$target") ;;
    all) targets=(package page picture) ;;
    *) echo "fuzz.sh: no fuzz target $target" >&2; exit 2 ;;
esac

[ -n "$built" ] || bash scripts/build-sanitize.sh
build=$(realpath -m "${FOLIOBOX_SANITIZE_BUILD_DIR:-build-sanitize}")

# The targets work in a folder of their own, so every path given is absolute.
seeds=$build/fuzz/seeds
rm -rf "$seeds"
"$build/fuzz/make_seeds" "$seeds" "$PWD/sample" "$build/sample/foliobox.bin" \
    "$(realpath -m ../shared/corpus/badzips)"
scratch=$build/fuzz/scratch
mkdir -p "$scratch"

# Each input may take 512 MiB and five seconds, so that memory bombs and
# super-linear cases count as findings. AddressSanitizer holds back 16 MiB of
# freed blocks rather than 256 (its quarantine, which catches late use): a
# process grows by that much and more, and the limit is to measure the
# program rather than the checker.
run() {
    local target=$1
    shift
    local corpus=$build/fuzz/corpus/$target findings=$build/fuzz/findings/$target
    local regressions=$PWD/tests/regressions/$target
    mkdir -p "$corpus" "$findings"
    local inputs=("$corpus" "$seeds/$target" "$regressions")
    # The page target mutates with the tokens of HTML and CSS.
    local dictionary=()
    [ ! -f "fuzz/$target.dict" ] || dictionary=(-dict="$PWD/fuzz/$target.dict")
    local length=(-max_total_time="$seconds")
    if [ "$seconds" = replay ]; then
        # A replay that found no regressions would pass without them.
        if [ ! -d "$regressions" ]; then
            echo "fuzz.sh: no regressions of $target in $regressions" >&2
            return 1
        fi
        inputs=("$seeds/$target" "$regressions")
        length=(-runs=0)
    else
        mkdir -p "$regressions"
    fi
    ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16} TMPDIR=$scratch \
        "$build/fuzz/fuzz_$target" \
        "${length[@]}" "${dictionary[@]}" -rss_limit_mb=512 -timeout=5 -max_len=65536 \
        -artifact_prefix="$findings/" -print_final_stats=1 "$@" "${inputs[@]}"
}

if [ ${#targets[@]} -eq 1 ]; then
    run "$target" "$@"
    exit
fi
# Side by side, each with a log of its own, shown when it found something.
pids=()
for target in "${targets[@]}"; do
    run "$target" "$@" >"$build/fuzz/$target.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    if ! wait "${pids[$i]}"; then
        echo "fuzz target ${targets[$i]} found something ($build/fuzz/${targets[$i]}.log):" >&2
        tail -n 60 "$build/fuzz/${targets[$i]}.log" >&2
        failed=1
    fi
    grep -h "^#[0-9]*.*DONE" "$build/fuzz/${targets[$i]}.log" | sed "s/^/${targets[$i]}: /" || true
done
exit $failed
