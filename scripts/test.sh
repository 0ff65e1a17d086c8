#!/bin/bash
# Sets up, builds and runs every test: first the Linux program's, in a normal
# build and in one with the sanitizers, and every fuzz target over its seeds and regressions;
# then the Windows program's under Wine. Each test that needs a display gets
# a private virtual X server of its own, so no display is needed here.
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

# The rooms of src/ depend one way, and only src/platform asks which
# platform it is built for: a quick check before anything is built.
stage "Rooms" bash scripts/check-rooms.sh

# On CI (CI=true) compiler warnings stop the build, and a test installs the
# Debian package on the machine (when CI runs as root) and removes it again.
stage "Linux build" bash scripts/build.sh -DBUILD_TESTING=ON ${CI:+-DFOLIOBOX_WARNINGS_AS_ERRORS=ON} \
    ${CI:+-DFOLIOBOX_TEST_PACKAGE_INSTALL=ON}
build=${FOLIOBOX_BUILD_DIR:-build}
ctest_options=(--output-on-failure --parallel "$(nproc)" --timeout 600)
stage "Linux tests" ctest --test-dir "$build" "${ctest_options[@]}"

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
# (with Clang: GCC 12 warns falsely about the standard library under them),
# then every fuzz target over its seeds and committed regressions, so that
# they keep building and running; timed random runs are for people
# (scripts/fuzz.sh TARGET SECONDS), as a random find would fail a change that
# didn't cause it.
sanitize=${FOLIOBOX_SANITIZE_BUILD_DIR:-build-sanitize}
stage "Sanitizer build" env FOLIOBOX_BUILD_DIR="$sanitize" bash scripts/build.sh -DBUILD_TESTING=ON \
    -DCMAKE_CXX_COMPILER=clang++-14 -DFOLIOBOX_SANITIZE=address,undefined \
    ${CI:+-DFOLIOBOX_WARNINGS_AS_ERRORS=ON}
# Each test runs in a process of its own there; running them all again in one
# process is the normal build's check.
stage "Sanitizer tests" ctest --test-dir "$sanitize" "${ctest_options[@]}" \
    --exclude-regex '^AllTestsInOneProcess$'
stage "Fuzz targets" bash scripts/fuzz.sh all "${FOLIOBOX_FUZZ_SECONDS:-replay}"

# Windows: the same sources cross-built as foliobox.exe and its test program,
# and every test run under Wine, one Wine prefix for each test at a time.
windows=${FOLIOBOX_WINDOWS_BUILD_DIR:-build-windows}
stage "Windows setup" bash scripts/setup-windows.sh
stage "wxMSW toolkit" bash scripts/build-wxmsw.sh
stage "Wine prefixes" bash tests/prepare-wine.sh "$windows/wine" "$(nproc)"
stage "Windows build" bash scripts/build-windows.sh -DBUILD_TESTING=ON \
    ${CI:+-DFOLIOBOX_WARNINGS_AS_ERRORS=ON}
stage "Windows tests" ctest --test-dir "$windows" "${ctest_options[@]}"
