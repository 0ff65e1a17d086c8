#!/bin/bash
# Runs build/bench/foliobox_contrast_check on every page of the sample sets
# and prints per set how many pages have words that can't be seen against
# what is painted under them (contrast ratio below 1.5), how many such words
# there are, and how many are hard to read (below 3, WCAG's least for large
# text; this one counts the authors' own pale colours too).
#
# Usage: bench/browser/check-contrast.sh SETS RESULTS [SET...]
#   SETS     the folder that make-doc-sets.sh filled (its pages.tsv)
#   RESULTS  where each set's full output (contrast-SET.txt) and
#            contrast.txt go
# Environment: FOLIOBOX_CONTRAST_CHECK (default
# build/bench/foliobox_contrast_check), FOLIOBOX_DISPLAY (the X display
# number to use, default 89).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
[ $# -ge 2 ] || { sed -n '2,15p' "$0"; exit 2; }
sets=$(cd "$1" && pwd)
mkdir -p "$2"
results=$(cd "$2" && pwd)
shift 2
check=${FOLIOBOX_CONTRAST_CHECK:-$repo/build/bench/foliobox_contrast_check}
display=${FOLIOBOX_DISPLAY:-89}
[ -x "$check" ] || { echo "no $check: build with scripts/build.sh first" >&2; exit 1; }

. "$here/x-display.sh"
trap stop_x EXIT
start_x "$display"

names=$(cut -f1 "$sets/pages.tsv" | uniq)
[ $# -eq 0 ] || names="$*"
{
    printf '%-20s %6s %16s %10s %13s\n' set pages "pages with any" invisible "hard to read"
    for name in $names; do
        mapfile -t packages < <(awk -F'\t' -v set="$name" '$1 == set { print $4 }' "$sets/pages.tsv")
        DISPLAY=":$display" GDK_BACKEND=x11 NO_AT_BRIDGE=1 "$check" --list 20 "${packages[@]}" \
            >"$results/contrast-$name.txt" 2>/dev/null
        awk -v set="$name" '
            / words, / { pages++; if ($4 > 0) with++; invisible += $4; hard += $9 }
            END { printf "%-20s %6d %16d %10d %13d\n", set, pages, with, invisible, hard }
        ' "$results/contrast-$name.txt"
    done
} | tee "$results/contrast.txt"
