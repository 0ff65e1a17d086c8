#!/bin/bash
# Builds the static gumbo (the HTML5 parser of the page path) that
# foliobox.exe links, for 32-bit Windows, from Debian's own source of
# gumbo-parser with its Debian patches as apt-get source applies them (they
# change the tests' build and the Python module, not the library): the C files
# of libgumbo in upstream's Makefile.am, compiled as Debian's build compiles
# them (-O2, its assertions kept: Debian's flags don't set NDEBUG), and the
# two headers that Debian's libgumbo-dev installs.
#
# Like giflib (scripts/build-giflib-windows.sh), it lives in a folder of its
# own outside the clone (scripts/toolkit-cache.sh), named after a key of what
# goes into it: gumbo's source version, the compiler and this script. Prints
# the folder's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

host=i686-w64-mingw32
tool=build-gumbo
sources=(gumbo-parser)
source "$root/scripts/toolkit-cache.sh"

key_inputs() {
    dpkg-query -W gcc-mingw-w64-i686-posix binutils-mingw-w64-i686
    "$host-gcc-posix" --version | head -n 1
    sha256sum "$0" | cut -d' ' -f1
}
cache_open gumbo-mingw

source_dir=$(srcdir gumbo-parser)
say "building gumbo"
mkdir -p "$work/obj" "$staged/include" "$staged/lib"
for file in attribute.c char_ref.c error.c parser.c string_buffer.c string_piece.c tag.c \
    tokenizer.c utf8.c util.c vector.c; do
    "$host-gcc-posix" -std=gnu99 -O2 -c "$source_dir/src/$file" -o "$work/obj/${file%.c}.o" \
        2>>"$work/gumbo.log" || { tail -n 20 "$work/gumbo.log" >&2; exit 1; }
done
"$host-ar" rcs "$staged/lib/libgumbo.a" "$work"/obj/*.o
cp "$source_dir/src/gumbo.h" "$source_dir/src/tag_enum.h" "$staged/include/"

cache_close
