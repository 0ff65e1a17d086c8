#!/bin/bash
# The installed hicolor icons: each of its size with a transparent
# background around an opaque book; at 16 and 32 pixels the window icon's
# own images; and the SVG, drawn by librsvg, the same picture as the
# 256-pixel PNG.
#   icons.sh ROOT WINDOW_ICON.ico
set -euo pipefail
source "$(dirname "$0")/lib.sh"
root=$1 window_icon=$2
icons=$root/usr/share/icons/hicolor
name=org.foliobox.Foliobox
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for size in 16 24 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/$name.png
    [ "$(identify -format '%wx%h %[channels]' "$png")" = "${size}x${size} srgba" ] ||
        fail "$png is $(identify -format '%wx%h %[channels]' "$png")"
    corner=$(convert "$png" -format '%[fx:p{0,0}.a]' info:)
    middle=$(convert "$png" -format "%[fx:p{$((size / 4)),$((size / 2))}.a]" info:)
    [ "$corner" = 0 ] && [ "$middle" = 1 ] ||
        fail "$size px: the corner's alpha is $corner and the page's $middle"
done

# The .ico holds the 32-pixel image first, then the 16-pixel one.
for frame in "0 32" "1 16"; do
    set -- $frame
    png=$icons/$2x$2/apps/$name.png
    differing=$(compare -metric AE "$png" "$window_icon[$1]" null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "$2 px: $differing pixels differ from the window icon's"
done

rsvg-convert -w 256 -h 256 "$icons/scalable/apps/$name.svg" -o "$work/svg.png"
error=$(compare -metric RMSE "$work/svg.png" "$icons/256x256/apps/$name.png" null: 2>&1 || true)
# The error is printed as "absolute (normalised)"; the two drawings differ
# only in how the edges are smoothed.
awk -v e="$error" 'BEGIN { split(e, f, /[()]/); exit !(f[2] < 0.03) }' ||
    fail "the SVG and the 256-pixel PNG differ: RMSE $error"
echo "icons as expected"
