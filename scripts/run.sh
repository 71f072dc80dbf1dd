#!/usr/bin/env bash
# Installs what is missing, builds the two programs (not the tests and benchmarks: the test command
# builds those) and starts the poster printer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release murvel2 Quillset
exec build/murvel2 "$@"
