#!/bin/bash
# Sets up, builds and runs every test. Each test that needs a display gets a
# private virtual X server of its own, so no display is needed here.
set -euo pipefail
cd "$(dirname "$0")/.."

# On CI (CI=true) compiler warnings stop the build, and a test installs the
# Debian package on the machine (when CI runs as root) and removes it again.
bash scripts/build.sh -DBUILD_TESTING=ON ${CI:+-DFOLIOBOX_WARNINGS_AS_ERRORS=ON} \
    ${CI:+-DFOLIOBOX_TEST_PACKAGE_INSTALL=ON}
build=${FOLIOBOX_BUILD_DIR:-build}
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
