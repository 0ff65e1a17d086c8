#!/bin/bash
# Installs the Debian 12 packages that building, running and testing Foliobox
# need, when they are missing: as root directly, otherwise through sudo.
# Further packages can be named as arguments.
set -euo pipefail

packages=(
    build-essential cmake pkg-config ccache
    libwxgtk3.2-dev libgtk-3-dev libx11-dev libxtst-dev libgumbo-dev liblitehtml-dev libgif-dev
    googletest libgtest-dev
    zip python3 python3-jsonschema
    xvfb xauth xfonts-base
    binutils-mingw-w64-i686
    desktop-file-utils appstream shared-mime-info xdg-utils libglib2.0-bin x11-utils xdotool
    man-db dpkg-dev lintian imagemagick librsvg2-bin
    clang-14 libclang-rt-14-dev libfuzzer-14-dev llvm-14
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# Another installer may hold the package database for a while.
lock=(-o DPkg::Lock::Timeout=600)
$sudo apt-get "${lock[@]}" update -q
$sudo env DEBIAN_FRONTEND=noninteractive apt-get "${lock[@]}" install -y -q "${missing[@]}"
