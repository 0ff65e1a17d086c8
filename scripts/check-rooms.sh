#!/bin/bash
# Checks that the rooms of src/ depend one way. A room is a folder whose
# headers the code includes as "room/Name.h"; each may include only itself and
# the rooms below it:
#
#   platform   what differs between Linux and Windows
#   pictures   the picture decoders and the pixel limit
#   page       the page path: entry names so far
#   package    the reader of the document package
#   resources  the pictures the program carries
#   frame      the main window
#   app        the application and its start-up
#
# and the tools (src/tools: check, and pack, which uses check) stand beside
# the viewer, on the reader alone (package, pictures, platform). Prints every
# include that goes up or sideways, with its file and line, every pair of
# rooms that include each other, and every platform #if outside
# src/platform, and fails when there is any. A cycle of rooms always holds
# an include that goes up, so it is listed too.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
    [platform]="platform"
    [pictures]="pictures platform"
    [page]="page platform"
    [package]="package page pictures platform"
    [resources]="resources package page pictures platform"
    [frame]="frame resources package page pictures platform"
    [app]="app frame resources package page pictures platform"
    [check]="check package page pictures platform"
    [pack]="pack check package page pictures platform"
)

# The room of a file under src/: its first folder, or under src/tools its
# second.
room_of() {
    local path=${1#src/}
    [[ $path == tools/* ]] && path=${path#tools/}
    echo "${path%%/*}"
}

failures=0
declare -A edges=()

while IFS= read -r file; do
    room=$(room_of "$file")
    if [[ -z ${allowed[$room]+set} ]]; then
        echo "$file: the room \"$room\" has no place in the order of rooms (scripts/check-rooms.sh)"
        failures=$((failures + 1))
        continue
    fi
    line_number=0
    while IFS= read -r line; do
        line_number=$((line_number + 1))
        [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]] || continue
        included=${BASH_REMATCH[1]}
        if [[ $included != */* ]]; then
            echo "$file:$line_number: includes \"$included\" without its room"
            failures=$((failures + 1))
            continue
        fi
        target=${included%%/*}
        edges["$room $target"]=1
        if [[ " ${allowed[$room]} " != *" $target "* ]]; then
            if [[ -z ${allowed[$target]+set} ]]; then
                why="there is no room \"$target\""
            else
                why="$room may include only ${allowed[$room]// /, }"
            fi
            echo "$file:$line_number: $room includes $included: $why"
            failures=$((failures + 1))
        fi
    done <"$file"
done < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort)

# Rooms that include each other.
for edge in "${!edges[@]}"; do
    read -r from to <<<"$edge"
    if [[ $from < $to && -n ${edges["$to $from"]+set} ]]; then
        echo "cycle: $from includes $to and $to includes $from"
        failures=$((failures + 1))
    fi
done

# What differs between the platforms is in src/platform, chosen by the
# build; nowhere else does the code ask which platform it is built for.
platform_macros='__WINDOWS__|__WXMSW__|_WIN32|_WIN64|WIN32|__MINGW32__|_MSC_VER|__WXGTK__|__WXGTK3__|__linux__|__linux|__unix__|__unix|__APPLE__|__WXOSX__|__WXMAC__'
while IFS= read -r hit; do
    echo "$hit: a platform #if outside src/platform"
    failures=$((failures + 1))
done < <(grep -rnE "^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif).*\b($platform_macros)\b" src \
    --include='*.h' --include='*.cpp' | grep -v '^src/platform/' | LC_ALL=C sort || true)

if ((failures > 0)); then
    echo "check-rooms: $failures problems"
    exit 1
fi
echo "check-rooms: every room of src depends one way"
