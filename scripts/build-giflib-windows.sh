#!/bin/bash
# Builds the static giflib that foliobox.exe links, for 32-bit Windows, from
# Debian's own source of giflib with its Debian patches: only the library,
# the C files that Debian's build compiles into libgif.
#
# Like the toolkit (scripts/build-wxmsw.sh), it lives in a folder of its own
# outside the clone (scripts/toolkit-cache.sh), named after a key of what
# goes into it: giflib's source version, the compiler and this script; so a
# new giflib leaves the toolkit's folder as it is. Prints the folder's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

host=i686-w64-mingw32
tool=build-giflib
sources=(giflib)
source "$root/scripts/toolkit-cache.sh"

key_inputs() {
    dpkg-query -W gcc-mingw-w64-i686-posix binutils-mingw-w64-i686
    "$host-gcc-posix" --version | head -n 1
    sha256sum "$0" | cut -d' ' -f1
}
cache_open giflib-mingw

source_dir=$(srcdir giflib)
say "building giflib"
mkdir -p "$work/obj" "$staged/include" "$staged/lib"
for file in dgif_lib.c egif_lib.c gifalloc.c gif_err.c gif_font.c gif_hash.c \
    openbsd-reallocarray.c quantize.c; do
    "$host-gcc-posix" -std=gnu99 -O2 -c "$source_dir/$file" -o "$work/obj/${file%.c}.o" \
        2>>"$work/giflib.log" || { tail -n 20 "$work/giflib.log" >&2; exit 1; }
done
"$host-ar" rcs "$staged/lib/libgif.a" "$work"/obj/*.o
cp "$source_dir/gif_lib.h" "$staged/include/"

cache_close
