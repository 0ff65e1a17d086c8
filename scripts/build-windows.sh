#!/bin/bash
# Cross-builds the 32-bit Windows program, build-windows/foliobox.exe (or in
# the folder given as FOLIOBOX_WINDOWS_BUILD_DIR), with its tests, from the
# same sources as the Linux program:
# scripts/build-windows.sh [--no-setup] [CMAKE OPTION...]. Sets up what is
# missing first, the MinGW compilers and Wine (scripts/setup-windows.sh),
# unless --no-setup says that the caller has (scripts/test.sh); then the
# static wxMSW and the static libraries that the program links (giflib, and
# gumbo and litehtml for the page path, utf8proc for finding:
# scripts/build-wxmsw.sh,
# scripts/build-*-windows.sh, cached outside the clone) and the Wine
# prefixes. The options go to CMake's configure step; the build type is the
# one given or already in the cache, Release in a new folder.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --no-setup ]; then
    shift
else
    bash scripts/setup-windows.sh
fi
prefix=$(bash scripts/build-wxmsw.sh)
giflib=$(bash scripts/build-giflib-windows.sh)
gumbo=$(bash scripts/build-gumbo-windows.sh)
litehtml=$(bash scripts/build-litehtml-windows.sh)
utf8proc=$(bash scripts/build-utf8proc-windows.sh)
build=${FOLIOBOX_WINDOWS_BUILD_DIR:-build-windows}
jobs=${FOLIOBOX_JOBS:-$(nproc)}

build_type=(-DCMAKE_BUILD_TYPE=Release)
if grep -qs '^CMAKE_BUILD_TYPE:' "$build/CMakeCache.txt" || [[ " $* " == *" -DCMAKE_BUILD_TYPE="* ]]; then
    build_type=()
fi
# The toolchain file finds the toolkit's and GoogleTest's packages through
# FOLIOBOX_WXMSW_PREFIX. The Linux program's build folder (scripts/build.sh's)
# is where the test of the same prepared markup finds the Linux program.
linux_build=$(realpath -m "${FOLIOBOX_BUILD_DIR:-build}")
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake \
    "${build_type[@]}" -DFOLIOBOX_WXMSW_PREFIX="$prefix" \
    -DwxWidgets_CONFIG_EXECUTABLE="$prefix/bin/wx-config" \
    -DGIF_INCLUDE_DIR="$giflib/include" -DGIF_LIBRARY="$giflib/lib/libgif.a" \
    -DGUMBO_INCLUDE_DIR="$gumbo/include" -DGUMBO_STATIC="$gumbo/lib/libgumbo.a" \
    -DLITEHTML_INCLUDE_DIR="$litehtml/include" -Dlitehtml_DIR="$litehtml/lib/cmake/litehtml" \
    -DUTF8PROC_INCLUDE_DIR="$utf8proc/include" -DUTF8PROC_LIBRARY="$utf8proc/lib/libutf8proc.a" \
    -DFOLIOBOX_LINUX_BUILD_DIR="$linux_build" "$@"
# The build runs foliobox-pack under Wine to pack the sample document, and
# the tests run under Wine too: one prefix for each program at a time.
bash tests/prepare-wine.sh "$build/wine" "$jobs"
cmake --build "$build" --parallel "$jobs"
