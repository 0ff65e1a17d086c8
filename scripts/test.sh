#!/bin/bash
# Sets up, builds and runs every test. Each test that needs a display gets a
# private virtual X server of its own, so no display is needed here.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh -DBUILD_TESTING=ON
build=${FOLIOBOX_BUILD_DIR:-build}
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
