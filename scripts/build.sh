#!/bin/bash
# Sets up the machine and builds Foliobox, its sample document and its tests
# in ./build (or the folder given as FOLIOBOX_BUILD_DIR):
# scripts/build.sh [--no-setup] [CMAKE OPTION...]. --no-setup leaves out the
# set-up, for callers that have done it (scripts/test.sh); the options go to
# CMake's configure step. The build type is the one given or already in the
# build folder's cache, RelWithDebInfo in a new folder.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --no-setup ]; then
    shift
else
    bash scripts/setup.sh
fi
build=${FOLIOBOX_BUILD_DIR:-build}
cmake -S . -B "$build" "$@"
cmake --build "$build" --parallel "${FOLIOBOX_JOBS:-$(nproc)}"
