#!/bin/bash
# Builds the Debian package with cpack and checks it: its name, that its
# dependencies were read off the programs' shared libraries, that it has no
# maintainer scripts (the desktop's caches are left to dpkg triggers), and
# that lintian finds no error in it.
#   debian_package.sh BUILD_DIR OUT_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1 out=$2

rm -rf "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 ||
    { cat "$out.log"; fail "cpack failed"; }
deb=$out/foliobox_1.1.0-1_amd64.deb
[ -f "$deb" ] || fail "cpack made $(ls "$out"), not foliobox_1.1.0-1_amd64.deb"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libwxgtk3.2-1 libwxbase3.2-1; do
    grep -qF ", $library (>= " <<<", $depends" ||
        fail "Depends: $depends does not name $library with its version"
done
for field in Maintainer Description Section; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
done
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep . | sort | tr '\n' ' ')
[ "$control" = "control md5sums " ] || fail "the control part holds: $control"

lintian --fail-on error --suppress-tags initial-upload-closes-no-bugs "$deb" ||
    fail "lintian finds errors in the package"
echo "$deb is a sound package"
