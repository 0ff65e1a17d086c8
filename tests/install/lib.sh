# Shared by the install tests: failing with a reason, finding the window of a
# started viewer, and ending it.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to 30 s for a window titled exactly $1 and prints its id.
wait_for_window() {
    local title=$1 id
    for _ in $(seq 150); do
        id=$(xwininfo -root -tree | grep -F "\"$title\":" | awk '{print $1; exit}')
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.2
    done
    echo "no window titled \"$title\"; the windows are:" >&2
    xwininfo -root -tree | grep '"' >&2
    return 1
}

# The process that owns window $1, as the window says (_NET_WM_PID).
window_pid() {
    xprop -id "$1" _NET_WM_PID | awk -F' = ' '{print $2}'
}

# The size of window $1, "WIDTH HEIGHT".
window_size() {
    xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}'
}

# Ends viewer $1, which this test started, and waits for it to go.
end_viewer() {
    kill "$1" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$1" 2>/dev/null || true
}

# Writes a document package $1 whose home page is titled $2.
write_package() {
    local staging
    staging=$(mktemp -d)
    for page in main help about; do
        printf '<html><head><title>%s</title></head><body><p>%s</p></body></html>\n' \
            "$2" "$page" >"$staging/$page.htm"
    done
    (cd "$staging" && zip -q -X "$1" main.htm help.htm about.htm)
    rm -rf "$staging"
}

# Starts openbox, a window manager, on the display, waits up to 10 s until it
# manages the screen (the root window names its check window), and prints
# its process id. The window manager frames and sizes windows as a desktop
# does, which GTK lays out differently from a bare X server.
start_window_manager() {
    command -v openbox >/dev/null || fail "openbox is missing (scripts/setup.sh --tests installs it)"
    openbox --sm-disable >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 50); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            echo "$pid"
            return 0
        fi
        sleep 0.2
    done
    fail "openbox does not manage the screen"
}
