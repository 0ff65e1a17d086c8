#!/bin/bash
# Builds Foliobox, its tests and its fuzz targets with Clang,
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage in
# ./build-sanitize (or FOLIOBOX_SANITIZE_BUILD_DIR), against a wxGTK built
# with AddressSanitizer and the same coverage (scripts/build-wx-fuzz.sh,
# cached outside the clone), so that the checkers see inside the toolkit too:
# scripts/build-sanitize.sh [--no-setup] [CMAKE OPTION...]. The one build
# serves the tests under the checkers and the fuzz targets (scripts/fuzz.sh).
# --no-setup leaves out the set-up, for callers that have done it
# (scripts/test.sh); the options go to CMake's configure step.
#
# The toolkit is built with AddressSanitizer alone: its stream buffers add
# offsets to a null pointer when they start empty, which
# UndefinedBehaviorSanitizer would stop at.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --no-setup ]; then
    shift
else
    bash scripts/setup.sh --tests
    bash scripts/setup-sources.sh
fi
wx=$(bash scripts/build-wx-fuzz.sh address)
build=${FOLIOBOX_SANITIZE_BUILD_DIR:-build-sanitize}
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DBUILD_TESTING=ON \
    -DFOLIOBOX_SANITIZE=address,undefined -DFOLIOBOX_FUZZ=ON \
    -DwxWidgets_CONFIG_EXECUTABLE="$wx/bin/wx-config" "$@"
cmake --build "$build" --parallel "${FOLIOBOX_JOBS:-$(nproc)}"
