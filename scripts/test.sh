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

# Runs a stage and prints how long it took.
stage() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}

# The same tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer,
# then a short run of every fuzz target, so that they keep building and running.
sanitizer_tests() {
    FOLIOBOX_BUILD_DIR=build-sanitize bash scripts/build.sh -DBUILD_TESTING=ON \
        -DFOLIOBOX_SANITIZE=address,undefined ${CI:+-DFOLIOBOX_WARNINGS_AS_ERRORS=ON}
    ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)" --timeout 600
}
stage "sanitizer tests" sanitizer_tests
stage "fuzz targets" bash scripts/fuzz.sh all "${FOLIOBOX_FUZZ_SECONDS:-60}"
