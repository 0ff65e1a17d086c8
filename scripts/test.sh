#!/bin/bash
# Sets up, builds and runs every test: the format check; the Linux program's
# tests in a normal build, then in one with the sanitizers, which also
# replays every fuzz target over its seeds and committed regressions; the
# check under ThreadSanitizer; then the Windows program's under Wine. Each
# test that needs a display gets a private virtual X server of its own, so
# no display is needed here.
# FOLIOBOX_JOBS sets how many compile jobs and tests run at a time (every
# core unless it says otherwise).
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

# Everything that any stage needs, installed once here: the builds below
# are told not to set up again.
setup() {
    bash scripts/setup.sh --tests
    bash scripts/setup-windows.sh
}
stage "Setup" setup
stage "Format" bash scripts/check-format.sh

# The rooms of src/ depend one way, and only src/platform asks which
# platform it is built for: a quick check before anything is built.
stage "Rooms" bash scripts/check-rooms.sh

# On CI (CI=true) compiler warnings stop the build, and a test installs the
# Debian package on the machine (when CI runs as root) and removes it again.
stage "Linux build" bash scripts/build.sh --no-setup -DBUILD_TESTING=ON \
    ${CI:+-DFOLIOBOX_WARNINGS_AS_ERRORS=ON} ${CI:+-DFOLIOBOX_TEST_PACKAGE_INSTALL=ON}
build=${FOLIOBOX_BUILD_DIR:-build}
ctest_options=(--output-on-failure --parallel "${FOLIOBOX_JOBS:-$(nproc)}" --timeout 600)
stage "Linux tests" ctest --test-dir "$build" "${ctest_options[@]}"

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
# (with Clang: GCC 12 warns falsely about the standard library under them)
# against a toolkit built with AddressSanitizer, and in the same build the
# fuzz targets, each run over its seeds and committed regressions so that
# they keep building and running. Timed random runs are for people
# (scripts/fuzz.sh TARGET SECONDS): a random find would fail a change that
# didn't cause it.
sanitize=${FOLIOBOX_SANITIZE_BUILD_DIR:-build-sanitize}
stage "Sanitizer build" bash scripts/build-sanitize.sh --no-setup \
    ${CI:+-DFOLIOBOX_WARNINGS_AS_ERRORS=ON}
# Each test runs in a process of its own there; running them all again in one
# process is the normal build's check.
stage "Sanitizer tests" ctest --test-dir "$sanitize" "${ctest_options[@]}" \
    --exclude-regex '^AllTestsInOneProcess$'
stage "Fuzz replay" bash scripts/fuzz.sh --built all replay

# The check's threads under ThreadSanitizer, over a package of styled pages:
# the two tools alone, built against the system's toolkit.
stage "Thread check" bash scripts/check-threads.sh --no-setup

# Windows: the same sources cross-built as foliobox.exe and its test program
# (with the toolkit and the Wine prefixes it needs), and every test run under
# Wine, one Wine prefix for each test at a time.
windows=${FOLIOBOX_WINDOWS_BUILD_DIR:-build-windows}
stage "Windows build" bash scripts/build-windows.sh --no-setup -DBUILD_TESTING=ON \
    ${CI:+-DFOLIOBOX_WARNINGS_AS_ERRORS=ON}
# Now and then one of the page regressions never ends under Wine, printing
# nothing until its time runs out (once in a run of 600 tests, a different
# case each time; not seen in 1,000 runs of those tests alone), which is yet
# to be found: until it is, a test that times out there is run once more,
# and one that fails still fails.
stage "Windows tests" ctest --test-dir "$windows" "${ctest_options[@]}" --repeat after-timeout:2
