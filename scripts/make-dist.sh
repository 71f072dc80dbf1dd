#!/usr/bin/env bash
# Builds the poster printer and the installer and makes a distribution folder (dist/, or the
# folder given as the first argument) that Quillset installs from: Quillset, murvel2, its help
# file murvel2.hlp and the list Install.log. The second argument is the target folder the list
# proposes (~/Murvello when left out). Then: cd into the folder and start ./Quillset.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-dist}")
target=${2:-$HOME/Murvello}
build=${BUILD_DIR:-build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target Quillset murvel2
mkdir -p "$out"
cp "$build/Quillset" "$build/murvel2" "$build/murvel2.hlp" "$out/"
scripts/install-log.sh "$target" > "$out/Install.log"
echo "Distribution in $out: cd \"$out\" && ./Quillset"
