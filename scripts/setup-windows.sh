#!/bin/bash
# Installs what cross-building foliobox.exe and testing it under Wine need,
# when it is missing: the MinGW-w64 compilers for 32-bit Windows (posix
# threads), zlib built for them, Debian's source packages (for the toolkit and
# its picture libraries), and 32-bit Wine, which needs the i386 architecture.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
lock=(-o DPkg::Lock::Timeout=600)

bash scripts/setup-sources.sh
# Wine runs 32-bit programs with the i386 build of its libraries.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
    $sudo apt-get "${lock[@]}" update -q
fi

bash scripts/setup.sh \
    g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 \
    libz-mingw-w64-dev dpkg-dev \
    wine wine32:i386
