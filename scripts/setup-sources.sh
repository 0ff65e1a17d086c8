#!/bin/bash
# Adds source entries for Debian's archive when there are none, so that
# `apt-get source` can fetch the sources that the toolkits are built from
# (scripts/build-wxmsw.sh, scripts/build-wx-fuzz.sh): Debian 12 images often
# ship only binary ones.
set -euo pipefail

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
lock=(-o DPkg::Lock::Timeout=600)

grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/ && exit 0
sources=/etc/apt/sources.list.d/foliobox-sources.sources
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
$sudo apt-get "${lock[@]}" update -q
