#!/bin/bash
# Runs a command under a private X server (1024 x 768, 24 bits) that lives as
# long as the command does. Each test gets its own, so that tests moving the
# pointer and pressing keys can run side by side without disturbing each other.
set -euo pipefail

fifo=$(mktemp -u)
mkfifo "$fifo"
# -displayfd lets the server choose a free display and tell us which. Without
# -noreset the server starts itself afresh when its last client leaves, and a
# request to end that comes in meanwhile is lost: the test, done, then waited
# for the server until its time-out.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
read -r display <"$fifo"
rm -f "$fifo"

DISPLAY=":$display" "$@"
