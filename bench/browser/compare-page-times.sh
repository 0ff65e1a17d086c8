#!/bin/bash
# Runs two builds' page benchmarks (build/bench/foliobox_page_bench) in turn,
# RUNS times each (3 unless told), on the benchmark's own pages and more of
# Python's and SQLite's manuals, and prints each page's best time to show
# (threaded preparation + the toolkit's parse and layout) before and after,
# and the ratio (page_times.py). Taking turns spreads the machine's other
# load over both; a difference under about 5% is within the noise seen here.
#
# Usage: bench/browser/compare-page-times.sh BEFORE_BENCH AFTER_BENCH RESULTS [RUNS]
# Environment: FOLIOBOX_DISPLAY (the X display number to use, default 87).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 3 ] || { sed -n '2,10p' "$0"; exit 2; }
before=$1 after=$2 runs=${4:-3}
mkdir -p "$3"
results=$(cd "$3" && pwd)
display=${FOLIOBOX_DISPLAY:-87}
python=/usr/share/doc/python3.11/html
sqlite=/usr/share/doc/sqlite3
pages=("$python" library/os.html "$python" library/stdtypes.html "$python" reference/datamodel.html
    "$python" genindex-A.html "$sqlite" lang_expr.html "$sqlite" cli.html "$sqlite" index.html)

. "$here/x-display.sh"
trap stop_x EXIT
start_x "$display"

for run in $(seq "$runs"); do
    for which in before after; do
        bench=$before
        [ "$which" = after ] && bench=$after
        DISPLAY=":$display" GDK_BACKEND=x11 NO_AT_BRIDGE=1 "$bench" "${pages[@]}" \
            >"$results/page-bench-$which-$run.txt" 2>&1
    done
done
python3 "$here/page_times.py" "$results"/page-bench-before-*.txt -- "$results"/page-bench-after-*.txt |
    tee "$results/page-times.txt"
