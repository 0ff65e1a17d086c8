#!/bin/bash
# Formats each installed manual page as man does for lintian's check, and
# fails on any warning from groff or man (an unknown macro, a line that cannot
# be filled, a broken font request), or on a page without its main sections.
#   man_pages.sh PAGE.gz...
set -euo pipefail
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80
warnings=$(mktemp)
trap 'rm -f "$warnings"' EXIT
for page in "$@"; do
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>"$warnings" >/dev/null
    if [ -s "$warnings" ]; then
        cat "$warnings" >&2
        fail "$page: warnings while formatting"
    fi
    text=$(man -l "$page" 2>/dev/null)
    for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS"; do
        grep -qx "$section" <<<"$text" || fail "$page has no $section section"
    done
done
echo "manual pages format cleanly: $*"
