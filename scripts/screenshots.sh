#!/usr/bin/env bash
# Builds the poster printer and saves a screenshot of each of its tabs and dialogs under a virtual
# display: screenshots/tab-<n>.png (or the folder given as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-screenshots}")
build=${BUILD_DIR:-build}
if [ ! -x "$build/murvel2" ]; then
  scripts/build.sh release
fi
mkdir -p "$out"
MURVELLO_SCREENSHOTS="$out" xvfb-run -a -s "-screen 0 1280x1024x24" "$build/murvel2"
ls "$out"
