#!/usr/bin/env bash
# Builds the poster printer and saves a screenshot of each of its tabs, dialogs, message boxes and
# its help window under a virtual display with a window manager, so that title bars show as a
# user sees them: screenshots/ (or the folder given as the first argument), tab-<n>.png and one
# file named for each window.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-screenshots}")
build=$(realpath -m "${BUILD_DIR:-build}")
if ! command -v openbox >/dev/null || ! command -v xprop >/dev/null || ! command -v xvfb-run >/dev/null; then
  scripts/setup.sh
fi
if [ ! -x "$build/murvel2" ]; then
  scripts/build.sh release
fi
mkdir -p "$out"
export MURVELLO_SCREENSHOTS="$out" MURVEL2="$build/murvel2"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  openbox & wm=$!
  # The window manager announces itself on the root window once it runs.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  status=0
  "$MURVEL2" || status=$?
  kill "$wm"
  exit "$status"
'
ls "$out"
