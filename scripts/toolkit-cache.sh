# Sourced by the scripts that build a toolkit from Debian's sources into the
# cache outside the clone (scripts/build-wxmsw.sh, scripts/build-wx-fuzz.sh,
# and the libraries of the Windows program, scripts/build-*-windows.sh).
#
# A built toolkit is a folder named after a key of everything that goes into
# it (the caller's key_inputs function prints those). It is built elsewhere
# and renamed into place once complete, with a stamp inside, so that a folder
# of that name is always whole; it is reused for as long as the key holds.
#
# The caller sets `tool` (its name in messages) and `sources` (the source
# packages to fetch; those also named in `tarball_only` are fetched as their
# upstream tarball alone, left packed in $work/src), defines key_inputs, then
# calls cache_open NAME, which prints the folder and exits when it is already
# built, and otherwise leaves `prefix` (the final folder), `work` (a scratch
# folder), `stage` and `staged` (the folder that becomes `prefix`) and `jobs`
# set, the sources in $work/src; and ends with cache_close.

cache=${FOLIOBOX_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/foliobox}
# Compile jobs: every core unless FOLIOBOX_JOBS says otherwise.
jobs=${FOLIOBOX_JOBS:-$(nproc)}

say() { echo "$tool: $*" >&2; }

# The versions of a source package that apt knows, newest first.
source_versions() {
    apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -u | python3 -c 'import sys, functools, subprocess
v = [l.strip() for l in sys.stdin if l.strip()]
def cmp(a, b):
    if a == b: return 0
    return -1 if subprocess.call(["dpkg", "--compare-versions", a, "lt", b]) == 0 else 1
print("\n".join(sorted(v, key=functools.cmp_to_key(cmp), reverse=True)))'
}

# The versions of every source package, then the caller's own inputs and the
# text of this file.
all_key_inputs() {
    local package
    for package in "${sources[@]}"; do
        echo "$package $(source_versions "$package" | tr '\n' ' ')"
    done
    key_inputs
    sha256sum "${BASH_SOURCE[0]}" | cut -d' ' -f1
}

# The newest version of a source package that the mirror still serves (an
# archive may list a security update whose files it no longer has).
fetch() {
    local package=$1 version options=()
    if [[ " ${tarball_only[*]:-} " == *" $package "* ]]; then
        options=(--tar-only)
    fi
    for version in $(source_versions "$package"); do
        if (cd "$work/src" && apt-get source -q "${options[@]}" "$package=$version" >"$work/apt-$package.log" 2>&1); then
            echo "$package $version" >>"$work/versions"
            return 0
        fi
        say "$package $version could not be fetched; trying an older one"
    done
    cat "$work/apt-$package.log" >&2
    say "no source of $package could be fetched (is there a deb-src entry? see scripts/setup-sources.sh)"
    return 1
}

# The folder that a fetched source package unpacked into.
srcdir() { find "$work/src" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -n 1; }

cache_open() {
    local name=$1 key package
    key=$(all_key_inputs | sha256sum | cut -c1-16)
    prefix=$cache/$name-$key
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        exit 0
    fi

    mkdir -p "$cache"
    # One build at a time for a key; a second caller waits and takes its result.
    exec 9>"$prefix.lock"
    flock 9
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        exit 0
    fi

    work=$(mktemp -d "$prefix.build.XXXXXX")
    # A failed build leaves its logs in $work for a look when FOLIOBOX_KEEP_BUILD is set.
    trap '[ -n "${FOLIOBOX_KEEP_BUILD:-}" ] && say "build folder kept: $work" || rm -rf "$work"' EXIT
    # Everything installs under its final path, staged below $stage, so that
    # the paths written into wx-config and the CMake packages are the final ones.
    stage=$work/stage
    staged=$stage$prefix
    mkdir -p "$work/src" "$staged"

    say "fetching sources into $work/src"
    for package in "${sources[@]}"; do
        fetch "$package"
    done
}

cache_close() {
    cp "$work/versions" "$staged/versions"
    all_key_inputs >"$staged/key-inputs"
    touch "$staged/.complete"
    mv "$staged" "$prefix"
    say "done: $prefix"
    echo "$prefix"
}
