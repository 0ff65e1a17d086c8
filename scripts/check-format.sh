#!/bin/bash
# Checks that every C++ file that git tracks is formatted as .clang-format
# says, with clang-format 14, and lists those that aren't: clang-format -i FILE
# formats one.
set -euo pipefail
cd "$(dirname "$0")/.."

unformatted=()
while IFS= read -r -d '' file; do
    clang-format-14 --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h' '*.cc' '*.hpp' '*.cxx')
if [ ${#unformatted[@]} -ne 0 ]; then
    echo "Not formatted as .clang-format says (clang-format-14 -i FILE formats one):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
