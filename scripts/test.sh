#!/bin/bash
# Sets up, builds and runs every test: first the Linux program's, then the
# Windows program's under Wine. Each test that needs a display gets a
# private virtual X server of its own, so no display is needed here.
set -euo pipefail
cd "$(dirname "$0")/.."

# Runs one stage and prints how long it took, so that a slow one shows.
stage() {
    local name=$1 start=$SECONDS status=0
    shift
    echo "==> $name"
    "$@" || status=$?
    echo "==> $name: $((SECONDS - start)) s$([ "$status" -eq 0 ] || echo ", failed with status $status")"
    return "$status"
}

# On CI (CI=true) compiler warnings stop the build, and a test installs the
# Debian package on the machine (when CI runs as root) and removes it again.
stage "Linux build" bash scripts/build.sh -DBUILD_TESTING=ON ${CI:+-DFOLIOBOX_WARNINGS_AS_ERRORS=ON} \
    ${CI:+-DFOLIOBOX_TEST_PACKAGE_INSTALL=ON}
build=${FOLIOBOX_BUILD_DIR:-build}
stage "Linux tests" ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600

# Windows: the same sources cross-built as foliobox.exe and its test program,
# and every test run under Wine, one Wine prefix for each test at a time.
windows=${FOLIOBOX_WINDOWS_BUILD_DIR:-build-windows}
stage "Windows setup" bash scripts/setup-windows.sh
stage "wxMSW toolkit" bash scripts/build-wxmsw.sh
stage "Wine prefixes" bash tests/prepare-wine.sh "$windows/wine" "$(nproc)"
stage "Windows build" bash scripts/build-windows.sh -DBUILD_TESTING=ON \
    ${CI:+-DFOLIOBOX_WARNINGS_AS_ERRORS=ON}
stage "Windows tests" ctest --test-dir "$windows" --output-on-failure --parallel "$(nproc)" \
    --timeout 600
