#!/bin/bash
# Runs a Windows program under Wine: the Windows tests' emulator. The first
# argument is the folder of Wine prefixes that tests/prepare-wine.sh made; the
# program runs in a prefix that no other program holds at the time, so that
# programs side by side never share a wineserver.
#
# Each prefix has a private X server (1024 x 768, 24 bits) and a wineserver
# that outlive one program, so that the next program in the prefix starts
# without booting Wine again (about two seconds a program); both end by
# themselves a minute after the prefix's last program.
set -euo pipefail

slots=$1
shift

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

# The prefix's X server, started when it isn't running. It ends when its
# last client, Wine's desktop process, has gone (-terminate).
display_file=$chosen.display
if ! { [ -s "$display_file" ] && xdpyinfo -display ":$(cat "$display_file")" >/dev/null 2>&1; }; then
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    # Nothing of the test's own (its output, the prefix's lock) stays open in
    # the servers, so that the test ends when its program does.
    setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -terminate \
        3>"$fifo" </dev/null >/dev/null 2>&1 9>&- &
    read -r display <"$fifo"
    rm -f "$fifo"
    echo "$display" >"$display_file"
    # A wineserver for this X server alone, and Wine's own processes started
    # once, outside the test.
    wineserver -k 2>/dev/null || true
    DISPLAY=":$display" setsid wineserver -p60 </dev/null >/dev/null 2>&1 9>&-
    DISPLAY=":$display" setsid wine cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
fi
export DISPLAY=":$(cat "$display_file")"
wine "$@"
