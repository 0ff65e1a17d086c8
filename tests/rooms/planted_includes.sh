#!/bin/bash
# The room check on a copy of the sources: clean, it passes; with one include
# planted that runs the wrong way between the page room and its neighbours,
# or a platform #if outside src/platform, it fails and names the file and why.
# tests/rooms/planted_includes.sh SOURCE_ROOT
set -euo pipefail
root=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/scripts"
cp "$root/scripts/check-rooms.sh" "$copy/scripts/"
cp -r "$root/src" "$copy/"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

bash "$copy/scripts/check-rooms.sh" >"$copy/clean.txt" ||
    fail "the clean sources fail the room check: $(cat "$copy/clean.txt")"

# Each case: the file to plant a line in, the line, and what the check must say.
cases=(
    "src/page/HtmlTree.cpp|#include \"package/EntryType.h\"|src/page/HtmlTree.cpp:1: page includes package/EntryType.h: page may include only page, pictures, platform"
    "src/pictures/PictureStream.cpp|#include \"page/ViewMarkup.h\"|src/pictures/PictureStream.cpp:1: pictures includes page/ViewMarkup.h: pictures may include only pictures, platform"
    "src/page/TagTraits.cpp|#include \"frame/PageView.h\"|src/page/TagTraits.cpp:1: page includes frame/PageView.h: page may include only page, pictures, platform"
    "src/page/SidebarGuess.cpp|#include \"tools/check/PageScan.h\"|src/page/SidebarGuess.cpp:1: page includes tools/check/PageScan.h"
    "src/page/PageStyles.cpp|#ifdef __WXMSW__|src/page/PageStyles.cpp:1:#ifdef __WXMSW__: a platform #if outside src/platform"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r file line expected <<<"$entry"
    cp "$copy/$file" "$copy/kept"
    { echo "$line"; cat "$copy/kept"; } >"$copy/$file"
    if bash "$copy/scripts/check-rooms.sh" >"$copy/out.txt"; then
        fail "$file with $line passes the room check"
    fi
    grep -qF "$expected" "$copy/out.txt" ||
        fail "$file with $line: the check doesn't say \"$expected\"; it says: $(cat "$copy/out.txt")"
    mv "$copy/kept" "$copy/$file"
done

# Two rooms that include each other are a cycle, named as one.
cp "$copy/src/page/HtmlTree.cpp" "$copy/kept"
{ echo '#include "package/EntryType.h"'; cat "$copy/kept"; } >"$copy/src/page/HtmlTree.cpp"
bash "$copy/scripts/check-rooms.sh" >"$copy/out.txt" && fail "a cycle passes the room check"
grep -qF "cycle: package includes page and page includes package" "$copy/out.txt" ||
    fail "the cycle isn't named: $(cat "$copy/out.txt")"
echo "the room check rejects every planted include"
