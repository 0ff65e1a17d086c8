#!/bin/bash
# Cross-builds the 32-bit Windows program, build-windows/foliobox.exe (or in
# the folder given as FOLIOBOX_WINDOWS_BUILD_DIR), with its tests, from the
# same sources as the Linux program. Sets up what is missing first: the MinGW
# compilers and Wine (scripts/setup-windows.sh), the static wxMSW and giflib
# that the program links (scripts/build-wxmsw.sh and
# scripts/build-giflib-windows.sh, each cached outside the clone).
# Arguments are passed on to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-windows.sh
prefix=$(bash scripts/build-wxmsw.sh)
giflib=$(bash scripts/build-giflib-windows.sh)
build=${FOLIOBOX_WINDOWS_BUILD_DIR:-build-windows}

# The toolchain file finds the toolkit's and GoogleTest's packages through
# FOLIOBOX_WXMSW_PREFIX.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake \
    -DCMAKE_BUILD_TYPE=Release -DFOLIOBOX_WXMSW_PREFIX="$prefix" \
    -DwxWidgets_CONFIG_EXECUTABLE="$prefix/bin/wx-config" \
    -DGIF_INCLUDE_DIR="$giflib/include" -DGIF_LIBRARY="$giflib/lib/libgif.a" "$@"
# The build runs foliobox-pack under Wine to pack the sample document, and
# the tests run under Wine too: one prefix for each program at a time.
bash tests/prepare-wine.sh "$build/wine" "$(nproc)"
cmake --build "$build" --parallel "$(nproc)"
