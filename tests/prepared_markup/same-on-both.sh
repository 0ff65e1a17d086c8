#!/bin/bash
# Shows that the Linux program and the Windows program prepare the same
# markup for the same pages, byte for byte: the sample document, a page of
# fractional font sizes beside this script (where the x87 unit's arithmetic
# would part from x86-64's) and real documentation (Debian's HTML manuals of
# SQLite and Python, which scripts/setup.sh --tests installs, zipped here as
# packages with their stylesheets), each written out by
# foliobox_prepared_markup of both builds.
#   same-on-both.sh WORK SAMPLE LINUX_PROGRAM WINDOWS_COMMAND...
# Exits 77 (a skipped test) when the Linux build isn't there.
set -euo pipefail
work=$1 sample=$2 linux=$3
shift 3

if [ ! -x "$linux" ]; then
    echo "No Linux build's $linux to compare with: build the Linux program first (scripts/build.sh)."
    exit 77
fi
rm -rf "$work"
mkdir -p "$work"

packages=("$sample" "$work/fractions.bin")
mkdir "$work/fractions"
cp "$(dirname "$0")/fractional-font-sizes.htm" "$work/fractions/main.htm"
(cd "$work/fractions" && zip -q "$work/fractions.bin" main.htm)
# Zips the pages and stylesheets of a folder of documentation as a package.
add_manual() {
    local name=$1 folder=$2
    shift 2
    if [ ! -d "$folder" ]; then
        echo "No $folder: install it with scripts/setup.sh --tests."
        exit 1
    fi
    (cd "$folder" && zip -q -r "$work/$name.bin" "$@")
    packages+=("$work/$name.bin")
}
add_manual sqlite /usr/share/doc/sqlite3 . -i '*.html' '*.css'
add_manual python /usr/share/doc/python3.11/html . -i '*.html' '*.css'

status=0
for package in "${packages[@]}"; do
    name=$(basename "$package" .bin)
    "$linux" "$package" "$work/$name.linux"
    "$@" "$package" "$work/$name.windows"
    if cmp -s "$work/$name.linux" "$work/$name.windows"; then
        echo "$name: $(grep -ac '^== ' "$work/$name.linux") pages and texts, the same markup"
    else
        # The first entry whose markup differs: the heading before the first different byte.
        at=$(cmp "$work/$name.linux" "$work/$name.windows" | sed -n 's/.* byte \([0-9]*\),.*/\1/p' || true)
        entry=$(head -c "${at:-0}" "$work/$name.linux" | grep -a '^== ' | tail -n 1 || true)
        echo "$name: the markup differs first in ${entry:-the list of entries} (byte ${at:-?})"
        status=1
    fi
done
exit "$status"
