#!/bin/bash
# Runs a command under a private X server (1024 x 768, 24 bits, or the screen
# that FOLIOBOX_XVFB_SCREEN gives, such as 1280x1024x24) that lives as long
# as the command does. Each test gets its own, so that tests moving the
# pointer and pressing keys can run side by side without disturbing each other.
set -euo pipefail

# GTK on the X server whatever the session offers, and without the
# accessibility bus, which a private server's programs have no use for.
export GDK_BACKEND=x11 NO_AT_BRIDGE=1

# Ends the server. The X server checks for a request to end just before it
# sleeps, so one that arrives in between is lost until something wakes it,
# and an idle private server never wakes: ask again until it has gone, and
# stop it outright if it still hasn't after ten seconds.
stop_server() {
    local tries=0
    while kill -TERM "$server" 2>/dev/null && [ "$tries" -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    if kill -KILL "$server" 2>/dev/null; then
        echo "with-xvfb.sh: the X server did not end when asked; stopped it" >&2
    fi
    wait "$server" 2>/dev/null || true
}

fifo=$(mktemp -u)
mkfifo "$fifo"
# -displayfd lets the server choose a free display and tell us which. Without
# -noreset the server would start itself afresh when its last client leaves.
Xvfb -displayfd 3 -screen 0 "${FOLIOBOX_XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
server=$!
trap stop_server EXIT
read -r display <"$fifo"
rm -f "$fifo"

DISPLAY=":$display" "$@"
