#!/bin/bash
# Sets up the machine and builds Foliobox, its sample document and its tests
# in ./build (or the folder given as FOLIOBOX_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
build=${FOLIOBOX_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" --parallel "$(nproc)"
