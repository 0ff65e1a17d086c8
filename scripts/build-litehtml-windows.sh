#!/bin/bash
# Builds the static litehtml (the CSS engine of the page path) that
# foliobox.exe links, for 32-bit Windows, against the gumbo of
# scripts/build-gumbo-windows.sh, configured as Debian builds the
# liblitehtml-dev that the Linux program links.
#
# The source is litehtml's upstream 0.6 tarball as `apt-get source --tar-only`
# fetches it; apt checks it against the SHA-256 in the Sources index. Debian's
# packaging tarball (litehtml_0.6-1.debian.tar.xz) is missing from the mirror,
# which is why a plain `apt-get source litehtml` fails. What that packaging
# changes, from litehtml_0.6-1.dsc, its changelog and the installed package's
# files under /usr/lib/x86_64-linux-gnu/cmake/litehtml and /usr/include/litehtml:
# - debian/rules configures with EXTERNAL_GUMBO=ON, LITEHTML_UTF8=ON and
#   BUILD_TESTING=OFF, as below; debhelper's build type None with Debian's
#   -O2 and without NDEBUG, which the flags below match;
# - its CMakeLists.patch adds a second, static library, exported as
#   litehtml-static, installs into the multiarch folder and keeps the package's
#   configuration from looking for a CMake package of gumbo, which gumbo
#   doesn't have. Upstream's own build, static here, exports the same library
#   as litehtml, with LITEHTML_UTF8 and the same headers under include/litehtml
#   (the program's CMake takes either name, src/CMakeLists.txt); its
#   configuration is replaced below by the one line of Debian's.
#
# Built with the program's own toolchain file, whose flags (SSE arithmetic,
# as the Linux program's) matter to a CSS engine's lengths. Like giflib
# (scripts/build-giflib-windows.sh), it lives in a folder of its own outside
# the clone (scripts/toolkit-cache.sh), named after a key of what goes into
# it: litehtml's source version, gumbo's folder, the compiler, CMake, the
# toolchain file and this script. Prints the folder's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

toolchain=$root/cmake/mingw-w64-i686.cmake
gumbo=$(bash "$root/scripts/build-gumbo-windows.sh")
tool=build-litehtml
sources=(litehtml)
tarball_only=(litehtml)
source "$root/scripts/toolkit-cache.sh"

key_inputs() {
    echo "$gumbo"
    dpkg-query -W gcc-mingw-w64-i686-posix g++-mingw-w64-i686-posix binutils-mingw-w64-i686 cmake
    sha256sum "$toolchain" "$0" | cut -d' ' -f1
}
cache_open litehtml-mingw

say "building litehtml"
tar -xzf "$work"/src/litehtml_*.orig.tar.gz -C "$work/src"
source_dir=$(srcdir litehtml)
# The flags come through the environment, so that the toolchain file's are kept.
CFLAGS=-O2 CXXFLAGS="-O2 -I$gumbo/include" cmake -S "$source_dir" -B "$work/obj" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE= \
    -DBUILD_SHARED_LIBS=OFF -DEXTERNAL_GUMBO=ON -DLITEHTML_UTF8=ON -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" >"$work/litehtml.log" 2>&1 &&
    cmake --build "$work/obj" --parallel "$jobs" >>"$work/litehtml.log" 2>&1 &&
    DESTDIR=$stage cmake --install "$work/obj" >>"$work/litehtml.log" 2>&1 ||
    { tail -n 20 "$work/litehtml.log" >&2; exit 1; }
echo 'include(${CMAKE_CURRENT_LIST_DIR}/litehtmlTargets.cmake)' \
    >"$staged/lib/cmake/litehtml/litehtmlConfig.cmake"

cache_close
