#!/bin/bash
# Runs a Windows program under Wine: the Windows tests' emulator. The first
# argument is the folder of Wine prefixes that tests/prepare-wine.sh made; the
# program runs in a prefix that no other program holds at the time, so that
# programs side by side never share a wineserver.
#
# Each prefix has a private X server (1024 x 768, 24 bits) and a wineserver
# that outlive one program, so that the next program in the prefix starts
# without booting Wine again (about two seconds a program). Both are known by
# their process, not by the display's number: once a prefix's X server has
# ended, another X server on the machine may take its number. A watcher ends
# both a minute after the prefix's last program, and only while it holds the
# prefix's lock, so that no program is starting or running in the prefix
# while its servers go away.
set -euo pipefail

slots=$1
shift

# A minute without a program in the prefix ends its servers.
idle_seconds=60
idle_check_seconds=10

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

# The prefix's X server is recorded in $servers as "PID START DISPLAY",
# START being the process's start time, so that a process number that the
# system gave again to another process isn't taken for it.
servers=$chosen.servers

start_time() { awk '{print $22}' "/proc/$1/stat" 2>/dev/null; }

# Succeeds when the X server recorded for the prefix is still running.
xvfb_alive() {
    local pid start
    [ -s "$servers" ] && read -r pid start _ <"$servers" || return 1
    [ -n "$start" ] && [ "$(start_time "$pid")" = "$start" ]
}

# Succeeds when a wineserver of the prefix is running.
wineserver_alive() {
    local process
    for process in /proc/[0-9]*; do
        [[ "$(cat "$process/comm" 2>/dev/null)" == wineserver* ]] || continue
        tr '\0' '\n' <"$process/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$chosen" && return 0
    done
    return 1
}

# Ends the prefix's servers and every Wine program in it. Called only with
# the prefix's lock held.
end_servers() {
    local pid
    wineserver -k 2>/dev/null || true
    if xvfb_alive; then
        read -r pid _ <"$servers"
        kill "$pid" 2>/dev/null || true
    fi
    rm -f "$servers"
}

# Ends the servers started with the X server of the line "PID START" once
# the prefix has been idle for a while: it looks every few seconds, each time
# with the prefix's lock, which the emulator of a running program holds. An
# X server that the prefix no longer records is ended all the same, with the
# prefix's wineserver when there is no record at all (rather than servers
# started again after one of them had gone).
watch_servers() {
    local line
    while sleep "$idle_check_seconds"; do
        exec 9>"$chosen.lock"
        flock 9
        line=$(cat "$servers" 2>/dev/null) || true
        if [ "${line% *}" != "$1" ]; then
            [ -n "$line" ] || wineserver -k 2>/dev/null || true
            [ "$(start_time "${1% *}")" = "${1#* }" ] && kill "${1% *}" 2>/dev/null
            exit 0
        fi
        if [ $(($(date +%s) - $(stat -c %Y "$servers"))) -ge "$idle_seconds" ]; then
            end_servers
            exit 0
        fi
        exec 9>&-
    done
}

if ! { xvfb_alive && wineserver_alive; }; then
    end_servers
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    # Nothing of the test's own (its output, the prefix's lock) stays open in
    # the servers, so that the test ends when its program does.
    setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
        3>"$fifo" </dev/null >/dev/null 2>&1 9>&- &
    xvfb=$!
    read -r display <"$fifo"
    rm -f "$fifo"
    echo "$xvfb $(start_time "$xvfb") $display" >"$servers"
    watch_servers "$xvfb $(start_time "$xvfb")" </dev/null >/dev/null 2>&1 9>&- &
    # A wineserver for this X server alone, which stays until the watcher
    # ends it, and Wine's own processes started once, outside the test.
    DISPLAY=":$display" setsid wineserver --persistent </dev/null >/dev/null 2>&1 9>&-
    DISPLAY=":$display" setsid wine cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
fi
read -r _ _ display <"$servers"
export DISPLAY=":$display"
touch "$servers"
status=0
wine "$@" || status=$?
# The prefix's idle minute starts when its last program ends.
touch "$servers"
exit "$status"
