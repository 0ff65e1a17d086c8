#!/bin/bash
# Builds the wxGTK 3.2 that the sanitizer build links (its tests and its fuzz
# targets), from Debian's own source of the toolkit, with Clang, the
# sanitizers given and libFuzzer's coverage, so that the checkers see inside
# the toolkit and the fuzzer is guided by what happens inside its parser and
# layout too: scripts/build-wx-fuzz.sh SANITIZERS (as -fsanitize takes them,
# for example address).
#
# Shared libraries, as Debian's are: the fuzz targets put their own
# definitions of a few of the toolkit's functions in place of its own (see
# fuzz/HeadlessToolkit.cpp). The system's GTK, libpng, libjpeg, libtiff and
# zlib are used as they are, without the checkers.
#
# The result is a folder outside the clone (scripts/toolkit-cache.sh), named
# after a key of the source version, the compiler's version, the sanitizers
# and this script with its configure options; it is reused for as long as the
# key holds. Prints the folder's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ $# -ne 1 ]; then
    echo "usage: scripts/build-wx-fuzz.sh SANITIZERS" >&2
    exit 2
fi
sanitizers=$1
tool=build-wx-fuzz
sources=(wxwidgets3.2)
source "$root/scripts/toolkit-cache.sh"

# The fuzz build's own code generation (cmake/sanitize.cmake), so that both
# sides share the checkers' run-time, which the fuzz targets bring.
flags="-O1 -g1 -fno-omit-frame-pointer -fsanitize=$sanitizers -fno-sanitize-recover=all"
flags+=" -fsanitize=fuzzer-no-link"

key_inputs() {
    dpkg-query -W clang-14 libclang-rt-14-dev libgtk-3-dev libxtst-dev
    clang++-14 --version | head -n 1
    echo "$flags"
    sha256sum "$0" | cut -d' ' -f1
}
cache_open wxgtk-fuzz

# Only what the program uses: the base, core, adv and html libraries, without
# the optional libraries and the controls and services that nothing here
# needs, and none of the desktop services that GTK's port can reach
# (printing, notifications, sound, media, web views, OpenGL). The input
# simulator stays, over XTest, as the tests drive the viewer with it.
# Assertions stay on, as in Debian's build: the fuzz targets count one as a
# finding.
say "configuring wxGTK"
mkdir -p "$work/wx"
# The configure checks and the build run programs built with the checkers,
# whose leaks are not ours to find.
export ASAN_OPTIONS=detect_leaks=0
(cd "$work/wx" && "$(srcdir wxwidgets3.2)/configure" \
    --prefix="$prefix" CC=clang-14 CXX=clang++-14 \
    CFLAGS="$flags" CXXFLAGS="$flags" LDFLAGS="-fsanitize=$sanitizers" \
    --enable-shared --disable-debug_info --disable-tests \
    --with-gtk=3 --with-zlib=sys --with-libpng=sys --with-libjpeg=sys \
    --with-libtiff=sys --without-expat --without-opengl --without-libcurl \
    --without-liblzma --without-regex --without-libnotify --without-gtkprint \
    --without-libmspack --without-sdl --with-xtest \
    --disable-xrc --disable-aui --disable-ribbon --disable-propgrid --disable-richtext \
    --disable-stc --disable-webview --disable-mediactrl --disable-sound \
    --disable-sockets --disable-ipc --disable-protocols --disable-url --disable-fs_inet \
    --disable-webrequest --disable-debugreport --disable-docview --disable-mdi \
    --disable-mdidoc --disable-printarch --disable-postscript --disable-help \
    --disable-htmlhelp --disable-grid --disable-dataviewctrl \
    --disable-calendar --disable-datepick --disable-timepick --disable-treelist \
    --disable-wizarddlg --disable-joystick --disable-fswatcher --disable-secretstore \
    --disable-spellcheck --disable-notifmsg --disable-taskbaricon --disable-svg \
    --disable-accessibility \
    >"$work/wx-configure.log" 2>&1) || { tail -n 20 "$work/wx-configure.log" >&2; exit 1; }
say "building wxGTK with $jobs jobs"
make -C "$work/wx" -j"$jobs" >"$work/wx-make.log" 2>&1 || { tail -n 40 "$work/wx-make.log" >&2; exit 1; }
make -C "$work/wx" install DESTDIR="$stage" >>"$work/wx-make.log"

cache_close
