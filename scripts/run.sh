#!/usr/bin/env bash
# Installs what is missing, builds the two programs (not the tests and benchmarks: the test command
# builds those) and starts the poster printer in the user's pictures folder, whose pictures its
# file list then shows.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release murvel2 Quillset
program=$PWD/build/murvel2
cd "$(scripts/pictures-folder.sh)"
exec "$program" "$@"
