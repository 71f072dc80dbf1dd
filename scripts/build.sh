#!/usr/bin/env bash
# Configures and builds one configuration: "release" (build/, the default), "sanitize"
# (build-asan/, AddressSanitizer and UndefinedBehaviorSanitizer) or "fuzz" (build-fuzz/, clang).
# Targets given after the kind are built alone (scripts/build.sh release murvel2 Quillset);
# otherwise everything of the kind.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
shift || true
jobs=$(nproc)
case "$kind" in
  release)  dir=build;      flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) dir=build-asan; flags=(-DCMAKE_BUILD_TYPE=Debug -DMURVELLO_SANITIZE=ON) ;;
  fuzz)     dir=build-fuzz; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMURVELLO_FUZZ=ON
                                   -DMURVELLO_TESTS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "usage: $0 [release|sanitize|fuzz] [target...]" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$dir" -j "$jobs" --target "$@"
elif [ "$kind" = fuzz ]; then
  # Only the fuzz targets: the programs themselves are built and tested by the other kinds.
  mapfile -t targets < <(ninja -C "$dir" -t targets all | grep -o '^fuzz_[A-Za-z0-9_]*' | sort -u)
  [ ${#targets[@]} -eq 0 ] && exit 0
  cmake --build "$dir" -j "$jobs" --target "${targets[@]}"
else
  cmake --build "$dir" -j "$jobs"
fi
