#!/bin/bash
# Installs the build into a fresh folder, as a package would (prefix /usr),
# and checks that it holds exactly the files of the expected tree, that the
# programs can be run and that the sample folder holds the build's guide.
#   install_tree.sh BUILD_DIR ROOT EXPECTED_TREE [EXTRA_PATH...]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1 root=$2 expected=$3
shift 3

rm -rf "$root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

diff -u <({ grep -v "^#" "$expected"; [ $# -eq 0 ] || printf "%s\n" "$@"; } | sort) \
        <(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort) ||
    fail "the installed files are not the expected ones (- expected, + installed)"

for program in usr/bin/foliobox usr/bin/foliobox-open; do
    [ -x "$root/$program" ] || fail "$program is not executable"
done
cmp "$build/sample/foliobox.bin" "$root/usr/share/foliobox/sample/foliobox.bin" ||
    fail "the installed guide is not the one the build packed"
grep -qx 'Path=/usr/share/foliobox/sample' "$root/usr/share/applications/org.foliobox.Foliobox.desktop" ||
    fail "the menu entry does not start in the installed sample folder"
echo "installed tree as expected"
