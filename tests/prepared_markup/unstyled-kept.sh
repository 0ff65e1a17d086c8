#!/bin/bash
# Shows that pages without stylesheets reach the view exactly as they did
# when the stylesheet's drawing grew: the sample document's pages, which
# set no styles, against the markup they were prepared as then
# (sample-unstyled.markup, beside this script). An intended change to how
# unstyled pages are written updates that file:
#   foliobox_prepared_markup SAMPLE sample-unstyled.markup
#   unstyled-kept.sh SAMPLE PROGRAM
set -euo pipefail
sample=$1 program=$2
expected=$(dirname "$0")/sample-unstyled.markup
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
"$program" "$sample" "$actual"
diff -u "$expected" "$actual" | head -n 60 || true
cmp -s "$expected" "$actual"
