#!/usr/bin/env bash
# Builds the poster printer and saves a screenshot of each of its tabs, dialogs, message boxes and
# its help window under a virtual display with a window manager, so that title bars show as a
# user sees them: screenshots/ (or the folder given as the first argument), tab-<n>.png and one
# file named for each window.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-screenshots}")
build=$(realpath -m "${BUILD_DIR:-build}")
if ! command -v openbox >/dev/null || ! command -v xprop >/dev/null || ! command -v Xvfb >/dev/null; then
  scripts/setup.sh
fi
if [ ! -x "$build/murvel2" ]; then
  scripts/build.sh release
fi
mkdir -p "$out"
. scripts/virtual-display.sh
trap stop_virtual_display EXIT
start_virtual_display 1280x1024x24
MURVELLO_SCREENSHOTS="$out" "$build/murvel2"
ls "$out"
