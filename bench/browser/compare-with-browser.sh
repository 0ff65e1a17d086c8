#!/bin/bash
# Compares the viewer's first screen of each page with a browser's: the
# viewer (build/foliobox) shows the page's package under Xvfb and openbox,
# headless Chromium shows the original page at the size of the viewer's view
# (found by showing a page of one colour), tesseract reads both screenshots,
# and score_words.py prints per set the median word recall (the browser's
# words found in ours) and precision (ours found in the browser's), and each
# page's figures.
#
# Usage: bench/browser/compare-with-browser.sh SETS RESULTS [SET...]
#   SETS     the folder that make-doc-sets.sh filled (its pages.tsv)
#   RESULTS  where the screenshots, the OCR text and table.txt go
# Environment: FOLIOBOX_VIEWER (default build/foliobox), FOLIOBOX_DISPLAYS
# (X display numbers to run viewers on side by side, default "87 88 89"),
# FOLIOBOX_CONTRAST_CHECK (default build/bench/foliobox_contrast_check;
# when built, the view's own words of its first screen go to cells.txt, and
# the table says how many of them OCR read).
# Chromium runs with scripts off, as a reader's browser without scripts.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
[ $# -ge 2 ] || { sed -n '2,20p' "$0"; exit 2; }
sets=$(cd "$1" && pwd)
mkdir -p "$2"
results=$(cd "$2" && pwd)
shift 2
only=" $* "
viewer=${FOLIOBOX_VIEWER:-$repo/build/foliobox}
# When built, it lists the words the view lays out on its first screen, which
# tells how many of its own words OCR reads off the viewer's screenshot.
check=${FOLIOBOX_CONTRAST_CHECK:-$repo/build/bench/foliobox_contrast_check}
displays=(${FOLIOBOX_DISPLAYS:-87 88 89})
# x-display.sh's screen of 1280 x 1024 gives the viewer's window a view of
# 1278 x 872 pixels under openbox, the size the figures were first taken at.
. "$here/x-display.sh"
# The viewer shows its splash picture for three seconds over the window.
splash_seconds=4
for tool in Xvfb openbox xdotool import convert chromium tesseract python3; do
    command -v "$tool" >/dev/null || { echo "needs $tool: run make-doc-sets.sh first" >&2; exit 1; }
done
[ -x "$viewer" ] || { echo "no viewer at $viewer: build it first (scripts/build.sh)" >&2; exit 1; }

work=$(mktemp -d /tmp/foliobox-compare.XXXXXX)
cleanup() {
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Shows the package in folder $2 on display $1 and writes the view's pixels
# (geometry $3, or the whole screen) to $4. The screen is taken once it has
# stopped changing, at most 20 s after the page's title came.
shoot_viewer() {
    local display=$1 folder=$2 geometry=$3 out=$4 pid shot=$work/shot-$1
    (cd "$folder" && DISPLAY=":$display" GDK_BACKEND=x11 NO_AT_BRIDGE=1 exec "$viewer" \
        >/dev/null 2>&1) &
    pid=$!
    local started=$SECONDS
    for _ in $(seq 200); do
        DISPLAY=":$display" xdotool search --name 'zip:main.htm' >/dev/null 2>&1 && break
        sleep 0.1
    done
    while [ $((SECONDS - started)) -lt $splash_seconds ]; do sleep 0.2; done
    DISPLAY=":$display" import -window root "$shot-a.png"
    for _ in $(seq 40); do
        sleep 0.5
        DISPLAY=":$display" import -window root "$shot-b.png"
        cmp -s "$shot-a.png" "$shot-b.png" && break
        mv "$shot-b.png" "$shot-a.png"
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ -n "$geometry" ]; then
        convert "$shot-a.png" -crop "$geometry" +repage "$out"
    else
        cp "$shot-a.png" "$out"
    fi
}

# The view's rectangle on the screen: where a page of one colour shows.
view_geometry() {
    local folder=$work/calibrate-$1
    mkdir -p "$folder"
    python3 - "$folder" <<'EOF'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1] + "/foliobox.bin", "w") as z:
    z.writestr("main.htm", '<html><body bgcolor="#ff00ff"><p>x</p></body></html>')
EOF
    shoot_viewer "$1" "$folder" "" "$folder/screen.png"
    convert "$folder/screen.png" -fill black -fuzz 0 +opaque '#ff00ff' -trim -format '%wx%h%X%Y' info:
}

shoot_browser() {
    local profile=$1 page=$2 size=$3 out=$4
    if [ ! -d "$profile" ]; then
        mkdir -p "$profile/Default"
        echo '{"profile":{"default_content_setting_values":{"javascript":2}}}' \
            >"$profile/Default/Preferences"
    fi
    local root_flag=()
    [ "$(id -u)" = 0 ] && root_flag=(--no-sandbox)
    timeout 120 chromium --headless "${root_flag[@]}" --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$profile" --window-size="$size" --screenshot="$out" \
        "file://$page" >/dev/null 2>&1 || true
}

# Read as one block of text (page segmentation mode 6): tesseract's own
# layout analysis drops whole lists of the view's small underlined links,
# and the words are compared as a bag, so their order doesn't matter.
ocr() {
    tesseract "$1" "${1%.png}" -l "$2" --psm 6 >/dev/null 2>&1 || : >"${1%.png}.txt"
}

# One worker a display: every page whose line number, counted from 0, is
# $2 modulo the number of displays.
worker() (
    local display=$1 slot=$2 geometry size line=0
    trap stop_x EXIT
    start_x "$display" openbox
    geometry=$(view_geometry "$display")
    size=$(echo "$geometry" | sed -E 's/^([0-9]+)x([0-9]+).*/\1,\2/')
    [ "$slot" = 0 ] && echo "view: $geometry (browser window $size)"
    while IFS=$'\t' read -r set id language package original; do
        line=$((line + 1))
        [ $(((line - 1) % ${#displays[@]})) = "$slot" ] || continue
        [ "$only" = "  " ] || [[ "$only" == *" $set "* ]] || continue
        local out=$results/$set/$id folder=$work/page-$display
        mkdir -p "$out"
        rm -rf "$folder" && mkdir -p "$folder" && cp "$package" "$folder/"
        shoot_viewer "$display" "$folder" "$geometry" "$out/viewer.png"
        shoot_browser "$work/profile-$display" "$original" "$size" "$out/browser.png"
        ocr "$out/viewer.png" "$language"
        if [ -x "$check" ]; then
            DISPLAY=":$display" GDK_BACKEND=x11 NO_AT_BRIDGE=1 "$check" --list 0 --first-screen \
                "$package" 2>/dev/null | sed -n 's/^  first screen: //p' >"$out/cells.txt" || true
        fi
        ocr "$out/browser.png" "$language"
        echo "  $set/$id"
    done <"$sets/pages.tsv"
)

slot=0
workers=()
for display in "${displays[@]}"; do
    worker "$display" "$slot" &
    workers+=($!)
    slot=$((slot + 1))
done
for pid in "${workers[@]}"; do wait "$pid"; done
python3 "$here/score_words.py" "$sets/pages.tsv" "$results" | tee "$results/table.txt"
