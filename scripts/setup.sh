#!/bin/bash
# Installs the Debian 12 packages that Foliobox needs, when they are missing:
# as root directly, otherwise through sudo. Without options, what building
# and running the viewer and its tools needs (scripts/build.sh and
# scripts/run.sh); with --tests, also what the tests, the format check and the
# sanitizer and fuzzing build need (the test command's set-up). Further
# packages can be named as arguments.
set -euo pipefail

# Building and running the viewer and its tools: the compilers and build
# tools, then each library the programs link, one a line.
packages=(
    build-essential cmake pkg-config ccache dpkg-dev python3
    libwxgtk3.2-dev libgdk-pixbuf-2.0-dev libgtk-3-dev
    libgumbo-dev
    liblitehtml-dev
    libgif-dev
    libutf8proc-dev
    # the start-up benchmark watches the windows' drawing on the X server
    libxdamage-dev
)
# The tests, their X servers and desktop validators; the format check; Clang
# with its sanitizers and libFuzzer, and the headers of the libraries under
# the toolkit that the sanitizer build's own wxGTK is built against
# (scripts/build-wx-fuzz.sh).
test_packages=(
    googletest libgtest-dev libx11-dev libxtst-dev
    xvfb xauth xfonts-base x11-utils xdotool
    # a window manager, under which GTK lays windows out as on a desktop
    # (tests/install/terminal_stays_clean.sh)
    openbox
    zip python3-jsonschema binutils-mingw-w64-i686
    desktop-file-utils appstream shared-mime-info xdg-utils libglib2.0-bin
    man-db lintian imagemagick librsvg2-bin
    clang-format-14
    clang-14 libclang-rt-14-dev libfuzzer-14-dev llvm-14
    libpng-dev libjpeg-dev libtiff-dev zlib1g-dev
    # real documentation, whose pages both programs must prepare alike
    # (tests/prepared_markup/same-on-both.sh)
    sqlite3-doc python3.11-doc
)
if [ "${1:-}" = --tests ]; then
    shift
    packages+=("${test_packages[@]}")
fi
packages+=("$@")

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
