#!/bin/bash
# Runs a Windows program under Wine on a private X server (tests/with-xvfb.sh):
# the Windows tests' emulator. The first argument is the folder of Wine
# prefixes that tests/prepare-wine.sh made; the program runs in a prefix that
# no other test holds at the time, so tests side by side don't share one.
set -euo pipefail

slots=$1
shift
here=$(dirname "$0")

prefixes=()
for prefix in "$slots"/slot-*/; do
    prefixes+=("${prefix%/}")
done
if [ ! -d "${prefixes[0]:-}" ]; then
    echo "No Wine prefixes in $slots: run tests/prepare-wine.sh $slots COUNT first." >&2
    exit 1
fi
# Take the first free prefix; when all are held, wait for the first one.
chosen=""
for prefix in "${prefixes[@]}"; do
    exec 9>"$prefix.lock"
    if flock -n 9; then
        chosen=$prefix
        break
    fi
    exec 9>&-
done
if [ -z "$chosen" ]; then
    chosen=${prefixes[0]}
    exec 9>"$chosen.lock"
    flock 9
fi

export WINEPREFIX=$chosen
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree=;mshtml="
# The prefix's wineserver and its desktop process belong to this run's X
# server: they are ended with it, so that the next run starts afresh.
"$here/with-xvfb.sh" bash -c 'status=0; wine "$@" || status=$?; wineserver -k || true; exit $status' \
    wine-run "$@"
