#!/bin/bash
# A file manager's view of the installed files: a file named foliobox.bin is
# of Foliobox's document type and opens in the viewer, showing that document;
# a ZIP archive of another name stays a ZIP archive. The desktop sees only
# the installed tree, the system's own types and nothing of the user's.
# Under Xvfb.
#   file_manager_opens_document.sh ROOT         (a tree installed with DESTDIR)
#   file_manager_opens_document.sh --system     (the installed Debian package)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CURRENT_DESKTOP=GNOME
if [ "$1" != --system ]; then
    root=$1
    # The type database and the index of handlers are built as the
    # triggers of shared-mime-info and desktop-file-utils build them after
    # installing a package, in a folder of this test's own.
    export XDG_DATA_DIRS="$work/share:$root/usr/share:/usr/share"
    export PATH="$root/usr/bin:$PATH"
    mkdir -p "$work/share/mime/packages" "$work/share/applications"
    cp "$root"/usr/share/mime/packages/*.xml "$work/share/mime/packages/"
    cp "$root"/usr/share/applications/*.desktop "$work/share/applications/"
    update-mime-database "$work/share/mime"
    update-desktop-database "$work/share/applications"
fi

mkdir "$work/documents"
write_package "$work/documents/foliobox.bin" "Opened from the file manager"
cp "$work/documents/foliobox.bin" "$work/documents/archive.zip"
cp "$work/documents/foliobox.bin" "$work/documents/foliobox.bin.zip"
for file in foliobox.bin archive.zip foliobox.bin.zip; do
    type=$(xdg-mime query filetype "$work/documents/$file")
    expected=application/zip
    [ "$file" = foliobox.bin ] && expected=application/x-foliobox-document
    [ "$type" = "$expected" ] || fail "$file is of type $type, not $expected"
done
handler=$(xdg-mime query default application/x-foliobox-document)
[ "$handler" = org.foliobox.Foliobox.Open.desktop ] || fail "the type's handler is '$handler'"

gio open "$work/documents/foliobox.bin"
window=$(wait_for_window "Foliobox : Opened from the file manager") || fail "the document is not shown"
viewer=$(window_pid "$window")
trap 'end_viewer $viewer; rm -rf "$work"' EXIT
[ "$(readlink "/proc/$viewer/cwd")" = "$work/documents" ] ||
    fail "the viewer runs in $(readlink "/proc/$viewer/cwd")"
echo "the file manager opens foliobox.bin with Foliobox"
