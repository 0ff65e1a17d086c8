#!/bin/bash
# Runs foliobox-check under ThreadSanitizer over a package of styled pages:
# builds the two tools with Clang and -fsanitize=thread in ./build-tsan (or
# FOLIOBOX_TSAN_BUILD_DIR) against the system's toolkit, packs a folder of
# pages that use everything the check's threads reach on a styled page (a
# linked stylesheet and its import, STYLE elements, structural
# pseudo-classes, inline SVG, a declared character set, text that isn't
# ASCII), enough of them that the threads run at once, and fails on any
# report: the check holds the toolkit's lazily built tables warm before its
# threads start, and a new one on a worker's path would otherwise race
# without a word. scripts/check-threads.sh [--no-setup] [CMAKE OPTION...];
# --no-setup leaves out the set-up, for callers that have done it
# (scripts/test.sh); the options go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --no-setup ]; then
    shift
else
    bash scripts/setup.sh --tests
fi
build=${FOLIOBOX_TSAN_BUILD_DIR:-build-tsan}
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DBUILD_TESTING=OFF \
    -DFOLIOBOX_SANITIZE=thread "$@" >/dev/null
cmake --build "$build" --parallel "${FOLIOBOX_JOBS:-$(nproc)}" \
    --target foliobox-check foliobox-pack

# Pages enough that every thread of a machine of 16 cores checks several.
pages=400
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/styled
mkdir -p "$folder/styles"
cat >"$folder/styles/base.css" <<'EOF'
body { font-family: serif; margin: 1em 2em; }
h1, h2 { color: #203060; }
EOF
cat >"$folder/styles/site.css" <<'EOF'
@import "base.css";
li:nth-child(odd) { background: #eef; }
li:nth-child(3n+1) { font-weight: bold; }
tr:nth-of-type(even) td { background: #f4f4f4; }
p:first-child { margin-top: 0; }
ul > li:last-child { font-style: italic; }
.note:not(.quiet) { border-left: 4px solid #888; padding-left: 8px; }
@media (max-width: 600px) { .side { display: none; } }
EOF
page() {
    local n=$1 next=$(($1 + 1))
    [ "$next" -lt "$pages" ] || next=0
    cat <<EOF
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Page $n</title>
<link rel="stylesheet" href="styles/site.css">
<style>
section:nth-child(2n) p { margin-left: 2em; }
table tr:nth-child(even) { color: #333; }
h2:first-of-type { text-transform: uppercase; }
</style></head>
<body>
<h1 id="top">Page $n: Grüße, naïve café</h1>
<section><p class="note">First section of page $n.</p>
<ul><li>one</li><li>two</li><li>three</li><li>four</li><li>five</li></ul></section>
<section><h2>Table</h2><table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr>
<tr><td>e</td><td>f</td></tr></table>
<svg width="120" height="40"><rect width="120" height="40" fill="#8ac"/><text x="8" y="26">page $n</text></svg>
</section>
<div class="side"><p class="note quiet">Aside.</p></div>
<p><a href="p$next.htm#top">next</a> <a href="main.htm">home</a></p>
</body></html>
EOF
}
for ((n = 0; n < pages; n++)); do
    page "$n" >"$folder/p$n.htm"
done
page 0 | sed 's|<a href="main.htm">home</a>|<a href="help.htm">help</a> <a href="about.htm">about</a>|' \
    >"$folder/main.htm"
page 1 >"$folder/help.htm"
page 2 >"$folder/about.htm"

# A report stops the program with a status of its own, which the check never
# exits with (0, 1 or 2).
export TSAN_OPTIONS="halt_on_error=1:exitcode=66:${TSAN_OPTIONS:-}"
status=0
"$build/foliobox-pack" --quiet "$folder" -o "$work/styled.bin" >/dev/null || status=$?
if [ "$status" -ne 0 ]; then
    echo "check-threads.sh: foliobox-pack failed with status $status" >&2
    exit 1
fi
"$build/foliobox-check" "$work/styled.bin" >"$work/findings.txt" || status=$?
if [ "$status" -ne 0 ]; then
    cat "$work/findings.txt"
    echo "check-threads.sh: foliobox-check failed with status $status" >&2
    exit 1
fi
tail -n 1 "$work/findings.txt"
