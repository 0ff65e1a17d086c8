#!/bin/bash
# Runs one fuzz target for a while: scripts/fuzz.sh TARGET SECONDS [OPTION...]
# TARGET is package, page or picture; any further options go to libFuzzer
# (for example -fork=4). Builds the targets with Clang into build-fuzz (or
# FOLIOBOX_FUZZ_BUILD_DIR), starts from the seeds that make_seeds writes and
# the inputs of tests/regressions/TARGET, and keeps the inputs that reached
# something new in build-fuzz/fuzz/corpus/TARGET for the next run. An input
# that crashes, leaks, hangs or takes too much memory is written to
# build-fuzz/fuzz/findings/TARGET, and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
    echo "usage: scripts/fuzz.sh package|page|picture SECONDS [LIBFUZZER_OPTION...]" >&2
    exit 2
fi
target=$1
seconds=$2
shift 2
case "$target" in
    package|page|picture) ;;
    *) echo "fuzz.sh: no fuzz target $target" >&2; exit 2 ;;
esac

bash scripts/setup.sh
build=$(realpath -m "${FOLIOBOX_FUZZ_BUILD_DIR:-build-fuzz}")
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DFOLIOBOX_SANITIZE=address,undefined -DFOLIOBOX_FUZZ=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "fuzz_$target" make_seeds sample_document

# The targets work in a folder of their own, so every path given is absolute.
seeds=$build/fuzz/seeds
rm -rf "$seeds"
"$build/fuzz/make_seeds" "$seeds" "$PWD/sample" "$build/sample/foliobox.bin" \
    "$(realpath -m ../shared/corpus/badzips)"
corpus=$build/fuzz/corpus/$target
findings=$build/fuzz/findings/$target
scratch=$build/fuzz/scratch
mkdir -p "$corpus" "$findings" "$scratch" "tests/regressions/$target"

# Each input may take 512 MiB and five seconds, so that memory bombs and
# super-linear cases count as findings.
# A smaller quarantine of freed blocks than AddressSanitizer keeps by default,
# so that the memory limit measures the program rather than the checker.
ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=64} TMPDIR=$scratch \
    "$build/fuzz/fuzz_$target" \
    -max_total_time="$seconds" -rss_limit_mb=512 -timeout=5 -max_len=65536 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$@" \
    "$corpus" "$seeds/$target" "$PWD/tests/regressions/$target"
