#!/bin/bash
# Installs the Debian documentation packages of the sample (doc-sets.tsv)
# and the tools that the comparison with the browser needs (Xvfb, openbox,
# xdotool, ImageMagick, Chromium, tesseract with English and French), then
# makes a document package of each page of the sample (doc_sets.py).
#
# Usage: bench/browser/make-doc-sets.sh OUT [SET...]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { sed -n '2,7p' "$0"; exit 2; }
sudo=()
[ "$(id -u)" = 0 ] || sudo=(sudo)
packages=$(grep -v '^#' "$here/doc-sets.tsv" | cut -f2 | tr '\n' ' ')
tools="xvfb x11-utils openbox xdotool imagemagick chromium tesseract-ocr tesseract-ocr-eng
    tesseract-ocr-fra python3"
missing=()
for package in $packages $tools; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
fi
python3 "$here/doc_sets.py" "$@"
