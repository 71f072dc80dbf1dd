#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite: every test of the release
# build, all of them again under AddressSanitizer and UndefinedBehaviorSanitizer (windows,
# printing, scanning and the installer's windows included), and each fuzz target for a short
# fixed time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

scripts/build.sh release
scripts/cups-start.sh >/dev/null
ctest --test-dir build --output-on-failure -j "$jobs"

scripts/build.sh sanitize
ctest --test-dir build-asan --output-on-failure -j "$jobs"

scripts/fuzz.sh
