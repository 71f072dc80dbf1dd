#!/usr/bin/env bash
# Builds the screenshot tool of the poster printer (tools/screenshots) and saves a picture of each
# of murvel2's tabs, dialogs, message boxes and its help window under a virtual display with a
# window manager, so that title bars show as a user sees them: screenshots/ (or the folder given
# as the first argument), tab-<n>.png and one file named for each window.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-screenshots}")
if ! command -v openbox >/dev/null || ! command -v xprop >/dev/null || ! command -v Xvfb >/dev/null; then
  scripts/setup.sh
fi
scripts/build.sh release murvel2_screenshots >/dev/null
mkdir -p "$out"
. scripts/virtual-display.sh
trap stop_virtual_display EXIT
start_virtual_display 1280x1024x24
build/tools/screenshots/murvel2_screenshots "$out"
