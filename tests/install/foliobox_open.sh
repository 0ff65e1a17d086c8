#!/bin/bash
# foliobox-open, installed: refuses what is not a document package with a
# reason and status 2, and starts the viewer in the folder of one that is,
# which then shows that package. Under Xvfb.
#   foliobox_open.sh ROOT VERSION
set -euo pipefail
source "$(dirname "$0")/lib.sh"
root=$1 FOLIOBOX_VERSION=$2
export PATH="$root/usr/bin:$PATH"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
write_package "$work/other.bin" "Misnamed"
write_package "$work/Foliobox.bin" "Misnamed"
mkdir -p "$work/folder/foliobox.bin"

# Each case: what the error must say, then the arguments, separated by '|'.
refusals=(
    "usage: foliobox-open FILE"
    "usage: foliobox-open FILE|other.bin|other.bin"
    "the viewer opens only files named foliobox.bin|other.bin"
    "the viewer opens only files named foliobox.bin|$work/Foliobox.bin"
    "the viewer opens only files named foliobox.bin|"
    "no such file|missing/foliobox.bin"
    "not a file|folder/foliobox.bin"
    "unknown option --bogus|--bogus"
)
for refusal in "${refusals[@]}"; do
    IFS='|' read -r message arguments <<<"$refusal"
    fields=()
    [ "$refusal" = "$message" ] || IFS='|' read -r -a fields <<<"$arguments|"
    status=0
    foliobox-open "${fields[@]}" >"$work/out" 2>"$work/err" </dev/null || status=$?
    [ "$status" -eq 2 ] || fail "foliobox-open ${fields[*]}: status $status, not 2"
    grep -qF "$message" "$work/err" || fail "foliobox-open ${fields[*]}: said '$(cat "$work/err")'"
    [ ! -s "$work/out" ] || fail "foliobox-open ${fields[*]}: wrote to standard output"
done
# The help and the version, on standard output, with status 0; "--" ends the
# options, so that a file named like one is still a file.
foliobox-open --help >"$work/out" 2>"$work/err" || fail "foliobox-open --help failed"
grep -qF "usage: foliobox-open FILE" "$work/out" && [ ! -s "$work/err" ] ||
    fail "foliobox-open --help said '$(cat "$work/out" "$work/err")'"
[ "$(foliobox-open --version)" = "foliobox-open $FOLIOBOX_VERSION" ] ||
    fail "foliobox-open --version said '$(foliobox-open --version)'"
status=0
foliobox-open -- --help 2>"$work/err" || status=$?
[ "$status" -eq 2 ] && grep -qF "only files named foliobox.bin" "$work/err" ||
    fail "foliobox-open -- --help: status $status, said '$(cat "$work/err")'"
if xwininfo -root -tree | grep -q '"Foliobox'; then
    fail "a refused file started the viewer"
fi

# A package elsewhere, named on the command line relative to the current
# folder, in a folder whose name has a space.
mkdir "$work/an atlas"
write_package "$work/an atlas/foliobox.bin" "Atlas of Elsewhere"
foliobox-open "an atlas/foliobox.bin" &
viewer=$!
trap 'end_viewer $viewer; rm -rf "$work"' EXIT
window=$(wait_for_window "Foliobox : Atlas of Elsewhere") || fail "the package is not shown"
[ "$(window_pid "$window")" = "$viewer" ] || fail "the window is not the started viewer's"
[ "$(readlink "/proc/$viewer/cwd")" = "$work/an atlas" ] ||
    fail "the viewer runs in $(readlink "/proc/$viewer/cwd")"
echo "foliobox-open refuses and opens as it should"
