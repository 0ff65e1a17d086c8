#!/bin/bash
# Makes the Wine prefixes that the Windows tests run in, one for each test
# that may run at the same time: prepare-wine.sh FOLDER COUNT makes
# FOLDER/slot-0 to slot-COUNT-1 where they are missing or were made by
# another Wine. A prefix is a Windows installation of its own with its own
# wineserver; tests sharing one wineserver disturbed each other.
#
# The first prefix is booted once (about 10 s); the others are copies of it,
# with the files hard-linked, which takes a moment and next to no disk space:
# Wine rewrites its registry files by renaming new ones into place, and the
# tests write only new files.
set -euo pipefail

folder=$1
count=$2
version=$(wine --version)
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)

# A prefix records the Wine and the settings it was made with.
settings="$version unmanaged"
ready() { [ "$(cat "$1/.foliobox-wine" 2>/dev/null)" = "$settings" ]; }

# Keep Wine from offering to install its .NET and browser engines.
export WINEDLLOVERRIDES="mscoree=;mshtml=" WINEDEBUG=-all
first=$folder/slot-0
if ! ready "$first"; then
    rm -rf "$first" "$first.new"
    WINEPREFIX="$first.new" wineboot --init >/dev/null 2>&1
    # Without a window manager on the tests' X servers, Wine's windows are
    # better left unmanaged: otherwise each window that closes waits two
    # seconds for a window manager to withdraw it.
    WINEPREFIX="$first.new" wine reg add 'HKCU\Software\Wine\X11 Driver' \
        /v Managed /d N /f >/dev/null 2>&1
    WINEPREFIX="$first.new" wineserver --wait
    echo "$settings" >"$first.new/.foliobox-wine"
    mv "$first.new" "$first"
fi

for ((slot = 1; slot < count; slot++)); do
    prefix=$folder/slot-$slot
    ready "$prefix" && continue
    rm -rf "$prefix" "$prefix.new"
    cp -al "$first" "$prefix.new"
    # The registry files get copies of their own all the same.
    for reg in "$first"/*.reg; do
        rm "$prefix.new/$(basename "$reg")"
        cp "$reg" "$prefix.new/"
    done
    mv "$prefix.new" "$prefix"
done
