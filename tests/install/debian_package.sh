#!/bin/bash
# Builds the Debian package with cpack and checks it: its name, that its
# dependencies were read off the programs' shared libraries, that it has no
# maintainer scripts (the desktop's caches are left to dpkg triggers), and
# that lintian, pedantic, reports nothing but the tags accepted in the list
# beside the package's files, each with its reason.
#   debian_package.sh BUILD_DIR OUT_DIR ACCEPTED_LINTIAN_TAGS [unhardened]
# "unhardened": the build is one without Debian's hardening (the sanitizer
# build, whose package is never shipped), so lintian's hardening tags are
# expected too.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1 out=$2 accepted_list=$3 hardened=${4:-hardened}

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

# Every tag of lintian's, down to the pedantic ones, but those accepted with
# a reason in the list.
accepted=$(sed 's/#.*//' "$accepted_list" | tr -s ' \t' '\n' | grep . | sort -u)
if [ "$hardened" = unhardened ]; then
    accepted=$(printf '%s\n' $accepted hardening-no-bindnow hardening-no-fortify-functions \
        hardening-no-pie hardening-no-relro | sort -u)
fi
lintian --pedantic --display-level ">=pedantic" --tag-display-limit 0 "$deb" >"$out/lintian.txt" 2>&1 ||
    true
tags=$(grep -E '^[EWIPX]: ' "$out/lintian.txt" | cut -d' ' -f3 | sort -u)
unlisted=$(comm -23 <(printf '%s\n' $tags | grep . || true) <(printf '%s\n' $accepted))
[ -z "$unlisted" ] || { cat "$out/lintian.txt"; fail "lintian reports tags that aren't accepted: $unlisted"; }
grep -qE '^E: ' "$out/lintian.txt" && { cat "$out/lintian.txt"; fail "lintian finds errors"; }
echo "$deb is a sound package"
