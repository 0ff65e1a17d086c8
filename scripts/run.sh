#!/bin/bash
# Sets up, builds, and opens the viewer on the sample document. The viewer
# looks for foliobox.bin in its working directory, so it starts in the folder
# where the build made the package.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh -DBUILD_TESTING=OFF
build=$(realpath "${FOLIOBOX_BUILD_DIR:-build}")
cd "$build/sample"
exec "$build/foliobox"
