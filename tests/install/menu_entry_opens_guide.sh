#!/bin/bash
# Starts the installed viewer as the menu entry says (its Exec= in its Path=)
# and sees the bundled guide's home page in the window title. Under Xvfb.
#   menu_entry_opens_guide.sh ROOT
set -euo pipefail
source "$(dirname "$0")/lib.sh"
root=$1
entry=$root/usr/share/applications/org.foliobox.Foliobox.desktop

exec_line=$(sed -n 's/^Exec=//p' "$entry")
path=$(sed -n 's/^Path=//p' "$entry")
[ "$exec_line" = foliobox ] || fail "the menu entry runs '$exec_line'"
cd "$root$path"
"$root/usr/bin/$exec_line" &
viewer=$!
trap 'end_viewer $viewer' EXIT

window=$(wait_for_window "Foliobox : Welcome to Foliobox") || fail "the guide's home page is not shown"
[ "$(window_pid "$window")" = "$viewer" ] || fail "the window is not the started viewer's"
echo "the menu entry shows the guide"
