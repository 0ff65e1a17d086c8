#!/bin/bash
# Builds the static utf8proc (the Unicode folding that finding in a page
# matches with) that foliobox.exe links, for 32-bit Windows, from Debian's own
# source of utf8proc: its one C file (which includes the Unicode tables),
# compiled for a static library (UTF8PROC_STATIC, which the program defines
# too), and its header.
#
# Like giflib (scripts/build-giflib-windows.sh), it lives in a folder of its
# own outside the clone (scripts/toolkit-cache.sh), named after a key of what
# goes into it: utf8proc's source version, the compiler and this script.
# Prints the folder's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

host=i686-w64-mingw32
tool=build-utf8proc
sources=(utf8proc)
source "$root/scripts/toolkit-cache.sh"

key_inputs() {
    dpkg-query -W gcc-mingw-w64-i686-posix binutils-mingw-w64-i686
    "$host-gcc-posix" --version | head -n 1
    sha256sum "$0" | cut -d' ' -f1
}
cache_open utf8proc-mingw

source_dir=$(srcdir utf8proc)
say "building utf8proc"
mkdir -p "$work/obj" "$staged/include" "$staged/lib"
"$host-gcc-posix" -std=gnu99 -O2 -DUTF8PROC_STATIC -c "$source_dir/utf8proc.c" \
    -o "$work/obj/utf8proc.o" 2>>"$work/utf8proc.log" || { tail -n 20 "$work/utf8proc.log" >&2; exit 1; }
"$host-ar" rcs "$staged/lib/libutf8proc.a" "$work/obj/utf8proc.o"
cp "$source_dir/utf8proc.h" "$staged/include/"

cache_close
