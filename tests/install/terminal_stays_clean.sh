#!/bin/bash
# The terminal a reader starts the viewer from stays free of GTK's warnings
# and criticals (and of pixman's bug reports), under a window manager as on a
# desktop: GTK's complaints of widgets given less room than they need come
# only when a window manager frames the window. Through a start from the menu
# entry and the splash picture's end, the window made 300 x 200 (as far as
# its minimum lets the window manager go), then as small as it goes, the find
# field opened there, and a start from the desktop's launcher. Under Xvfb with
# openbox, on the screen that FOLIOBOX_XVFB_SCREEN gives tests/with-xvfb.sh
# (CTest runs it at 1280 x 1024 and at 1024 x 768).
#   terminal_stays_clean.sh ROOT         (a tree installed with DESTDIR)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CURRENT_DESKTOP=GNOME
export XDG_DATA_DIRS="$work/share:$root/usr/share:/usr/share"
export PATH="$root/usr/bin:$PATH"
manager=$(start_window_manager) || exit 1
trap 'kill "$manager" 2>/dev/null; rm -rf "$work"' EXIT

# Fails when the viewer wrote anything of GTK's, GLib's or pixman's to $1.
check_clean() {
    if grep -E 'Gtk-WARNING|Gtk-CRITICAL|GLib-[A-Z]*-?(WARNING|CRITICAL)|pixman|Gdk-' "$1" >&2; then
        fail "$2 printed the messages above"
    fi
}

# Checks log $2 of window $1's viewer, started from $3, after its splash
# picture, after the window is made 300 x 200, and after it is made as small
# as its size hints let the window manager make it, the find field opened
# there, and the window dragged a little larger each way and back, as a
# reader does with a window manager.
resize_and_find() {
    check_clean "$2" "a start from $3"
    local width height
    read -r width height < <(xprop -id "$1" WM_NORMAL_HINTS |
        sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\)/\1 \2/p')
    [ -n "$height" ] || fail "the window gives no minimum size"
    xdotool windowsize "$1" 300 200
    sleep 0.5
    # The window manager keeps the window at least as large as it asks.
    [ "$(window_size "$1")" = "$((width > 300 ? width : 300)) $((height > 200 ? height : 200))" ] ||
        fail "the window is $(window_size "$1"), not made 300 x 200 within its minimum $width x $height"
    check_clean "$2" "a start from $3, the window made 300 x 200,"
    xdotool windowsize "$1" "$width" "$height"
    sleep 0.5
    xdotool windowfocus --sync "$1" key slash type abc
    sleep 0.5
    for size in "$width $((height + 100))" "$((width + 150)) $height" "$width $height"; do
        # shellcheck disable=SC2086
        xdotool windowsize "$1" $size
        sleep 0.4
    done
    check_clean "$2" "a start from $3, the smallest window and the find field"
}

# From the menu entry, as menu_entry_opens_guide.sh starts it.
entry=$root/usr/share/applications/org.foliobox.Foliobox.desktop
(cd "$root$(sed -n 's/^Path=//p' "$entry")" && exec "$root/usr/bin/$(sed -n 's/^Exec=//p' "$entry")") \
    2>"$work/menu.txt" &
viewer=$!
trap 'end_viewer $viewer; kill "$manager" 2>/dev/null; rm -rf "$work"' EXIT
window=$(wait_for_window "Foliobox : Welcome to Foliobox") || fail "the guide is not shown"
# The splash picture goes after three seconds.
sleep 3.5
resize_and_find "$window" "$work/menu.txt" "the menu entry"
end_viewer "$viewer"
check_clean "$work/menu.txt" "a start from the menu entry"
echo "a start from the menu entry, a window of 300 x 200, a smallest window and the find field print nothing of GTK's"

# From the launcher, as file_manager_opens_document.sh opens a document.
mkdir -p "$work/share/mime/packages" "$work/share/applications" "$work/documents"
cp "$root"/usr/share/mime/packages/*.xml "$work/share/mime/packages/"
cp "$root"/usr/share/applications/*.desktop "$work/share/applications/"
update-mime-database "$work/share/mime"
update-desktop-database "$work/share/applications"
write_package "$work/documents/foliobox.bin" "Opened from the launcher"
gio open "$work/documents/foliobox.bin" 2>"$work/launcher.txt"
window=$(wait_for_window "Foliobox : Opened from the launcher") || fail "the document is not shown"
viewer=$(window_pid "$window")
sleep 3.5
resize_and_find "$window" "$work/launcher.txt" "the launcher"
end_viewer "$viewer"
check_clean "$work/launcher.txt" "a start from the launcher"
echo "a start from the launcher prints nothing of GTK's"
