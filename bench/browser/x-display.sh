# Sourced by the scripts beside it: start_x NUMBER [openbox] starts a private
# X server of 1280 x 1024 on display :NUMBER (and openbox on it when asked),
# and adds their process ids to the array x_pids, for the caller to end.
# A display that answers already belongs to someone else: it is refused
# rather than shared, since windows of another program would spoil what is
# measured.
x_pids=()
start_x() {
    if DISPLAY=":$1" xdpyinfo >/dev/null 2>&1; then
        echo "display :$1 is in use; name others (FOLIOBOX_DISPLAY, FOLIOBOX_DISPLAYS)" >&2
        return 1
    fi
    Xvfb ":$1" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    x_pids+=($!)
    for _ in $(seq 50); do DISPLAY=":$1" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    if [ "${2:-}" = openbox ]; then
        DISPLAY=":$1" openbox >/dev/null 2>&1 &
        x_pids+=($!)
        sleep 1
    fi
}
stop_x() {
    for pid in "${x_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
