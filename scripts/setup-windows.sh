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

# Wine runs 32-bit programs with the i386 build of its libraries.
refresh=false
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
    refresh=true
fi
# apt-get source needs source entries; Debian 12 images often ship only binary ones.
sources=/etc/apt/sources.list.d/foliobox-sources.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    sed -n '/^Types: deb$/,/^$/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null \
        | sed 's/^Types: deb$/Types: deb-src/' | $sudo tee "$sources" >/dev/null
    if ! grep -q deb-src "$sources"; then
        $sudo tee "$sources" >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    fi
    refresh=true
fi
if $refresh; then
    $sudo apt-get "${lock[@]}" update -q
fi

bash scripts/setup.sh \
    g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 \
    libz-mingw-w64-dev dpkg-dev \
    wine wine32:i386
