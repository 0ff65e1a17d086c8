#!/bin/bash
# Builds the static wxMSW 3.2 that foliobox.exe links, for 32-bit Windows,
# from Debian's own source of the toolkit, with the picture libraries that
# Debian strips from that source (libpng, libjpeg-turbo and libtiff, also from
# Debian's sources; zlib is Debian's libz-mingw-w64-dev) and GoogleTest for
# the tests.
#
# The result is a folder outside the clone (scripts/toolkit-cache.sh), named
# after a key of everything that goes into it: the source versions, the
# compiler's version, the toolchain file and this script. It is built
# elsewhere and renamed into place once complete, so a folder of that name is
# always whole, and it is reused for as long as the key holds. Prints the
# folder's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

host=i686-w64-mingw32
toolchain=$root/cmake/mingw-w64-i686.cmake
tool=build-wxmsw
sources=(wxwidgets3.2 libpng1.6 libjpeg-turbo tiff)
source "$root/scripts/toolkit-cache.sh"

key_inputs() {
    dpkg-query -W g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 \
        libz-mingw-w64-dev googletest
    "$host-g++-posix" --version | head -n 1
    sha256sum "$toolchain" "$0" | cut -d' ' -f1
}
cache_open wxmsw

flags="-O2"
cmake_common=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release
              -DCMAKE_C_FLAGS_RELEASE="$flags" -DCMAKE_CXX_FLAGS_RELEASE="$flags" --no-warn-unused-cli
              -DCMAKE_INSTALL_PREFIX="$prefix")

# Builds and installs one CMake project into the staging folder:
# cmake_project NAME SOURCE [CMAKE OPTION...]
cmake_project() {
    local name=$1 source=$2
    shift 2
    say "building $name"
    cmake -S "$source" -B "$work/$name" "${cmake_common[@]}" "$@" >"$work/$name.log"
    cmake --build "$work/$name" --parallel "$jobs" >>"$work/$name.log"
    DESTDIR=$stage cmake --install "$work/$name" >>"$work/$name.log"
}
cmake_project libjpeg-turbo "$(srcdir libjpeg-turbo)" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF \
    -DWITH_JPEG8=OFF -DCMAKE_INSTALL_DEFAULT_LIBDIR=lib
cmake_project libpng "$(srcdir libpng1.6)" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_FILES=ON
# TIFF with the codecs of Debian's own build that need nothing more than
# zlib and JPEG.
cmake_project libtiff "$(srcdir tiff)" \
    -DBUILD_SHARED_LIBS=OFF -Dtiff-tools=OFF -Dtiff-tests=OFF -Dtiff-contrib=OFF \
    -Dtiff-docs=OFF -Dcxx=OFF -Djbig=OFF -Dlzma=OFF -Dzstd=OFF -Dwebp=OFF -Dlerc=OFF \
    -Dlibdeflate=OFF -Djpeg=ON -Dzlib=ON \
    -DJPEG_INCLUDE_DIR="$staged/include" -DJPEG_LIBRARY="$staged/lib/libjpeg.a"
cmake_project googletest /usr/src/googletest -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON

# Only what the program and its tests use: the base, core, adv and html
# libraries, without the optional libraries and the controls and services
# that nothing here needs, optimised but without debug information.
say "configuring wxMSW"
mkdir -p "$work/wx"
(cd "$work/wx" && "$(srcdir wxwidgets3.2)/configure" \
    --host="$host" --build="$(gcc -dumpmachine)" --prefix="$prefix" \
    CC="$host-gcc-posix" CXX="$host-g++-posix" \
    CFLAGS="$flags" CXXFLAGS="$flags" \
    CPPFLAGS="-I$staged/include" LDFLAGS="-L$staged/lib" \
    --disable-shared --disable-debug_info --disable-debug_flag --disable-tests \
    --with-msw --with-zlib=sys --with-libpng=sys --with-libjpeg=sys \
    --with-libtiff=sys --without-expat --without-opengl --without-libcurl \
    --without-liblzma --without-regex \
    --disable-xrc --disable-aui --disable-ribbon --disable-propgrid --disable-richtext \
    --disable-stc --disable-webview --disable-mediactrl --disable-sound \
    --disable-sockets --disable-ipc --disable-protocols --disable-url --disable-fs_inet \
    --disable-webrequest --disable-debugreport --disable-docview --disable-mdi \
    --disable-mdidoc --disable-printarch --disable-postscript --disable-help \
    --disable-htmlhelp --disable-mshtmlhelp --disable-grid --disable-dataviewctrl \
    --disable-calendar --disable-datepick --disable-timepick --disable-treelist \
    --disable-wizarddlg --disable-joystick --disable-fswatcher --disable-secretstore \
    --disable-spellcheck --disable-notifmsg --disable-taskbaricon --disable-svg \
    >"$work/wx-configure.log" 2>&1) || { tail -n 20 "$work/wx-configure.log" >&2; exit 1; }
say "building wxMSW with $jobs jobs"
make -C "$work/wx" -j"$jobs" >"$work/wx-make.log" 2>&1 || { tail -n 40 "$work/wx-make.log" >&2; exit 1; }
make -C "$work/wx" install DESTDIR="$stage" >>"$work/wx-make.log"

cache_close
