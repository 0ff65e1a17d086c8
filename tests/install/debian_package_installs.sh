#!/bin/bash
# Installs the Debian package on this machine, as a newcomer would, and uses
# it: the menu entry (through the desktop's own launcher) shows the bundled
# guide, and a foliobox.bin opens from the file manager. The package is
# removed again afterwards. Needs root; skipped (77) without it, and when a
# foliobox package is installed already, which this test must not replace.
# Under Xvfb.
#   debian_package_installs.sh DEB
set -euo pipefail
source "$(dirname "$0")/lib.sh"
deb=$1
here=$(cd "$(dirname "$0")" && pwd)

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: installing a package needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' foliobox 2>/dev/null | grep -q installed; then
    echo "skipped: a foliobox package is installed already"
    exit 77
fi

# Through apt, which waits while another installer holds the package
# database, as a reader would install it.
apt=(apt-get -q -y -o DPkg::Lock::Timeout=600)
trap '"${apt[@]}" purge foliobox >/dev/null' EXIT
deb=$(realpath "$deb")
DEBIAN_FRONTEND=noninteractive "${apt[@]}" install "$deb" >/dev/null
[ -x /usr/bin/foliobox ] || fail "the package installed no /usr/bin/foliobox"
[ -f /usr/share/icons/hicolor/48x48/apps/org.foliobox.Foliobox.png ] || fail "no icon installed"

# The menu entry, launched as a desktop launches it.
cd /
gio launch /usr/share/applications/org.foliobox.Foliobox.desktop
window=$(wait_for_window "Foliobox : Welcome to Foliobox") || fail "the menu entry does not show the guide"
viewer=$(window_pid "$window")
[ "$(readlink "/proc/$viewer/cwd")" = /usr/share/foliobox/sample ] ||
    fail "the menu entry's viewer runs in $(readlink "/proc/$viewer/cwd")"
end_viewer "$viewer"

bash "$here/file_manager_opens_document.sh" --system
echo "the installed package works"
