#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a short fixed time (FUZZ_SECONDS, 20 by default) on
# the seeds in fuzz/corpus/<name>, half as many at once as there are cores. Fails when a target
# finds a crash, a leak, a timeout or runs out of memory; the input that did it is kept in
# build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
parallel=$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))
scripts/build.sh fuzz
findings=$PWD/build-fuzz/findings
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
mkdir -p "$findings"

run_target() {
  local bin=$1 name work
  name=$(basename "$bin"); name=${name#fuzz_}
  work=$(mktemp -d)
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/"
  local status=0
  "$bin" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
         -artifact_prefix="$findings/$name-" "$work" >"$logs/$name.log" 2>&1 || status=$?
  rm -rf "$work"
  echo "$status" >"$logs/$name.status"
}

shopt -s nullglob
targets=(build-fuzz/fuzz/fuzz_*)
for bin in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
    wait -n || true
  done
  run_target "$bin" &
done
wait

failed=0
for bin in "${targets[@]}"; do
  name=$(basename "$bin"); name=${name#fuzz_}
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$name.log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$logs/$name.log")
  if [ "$(cat "$logs/$name.status")" = 0 ]; then
    echo "fuzz $name: ${runs:-?} runs in ${seconds}s (${speed:-?}/s), nothing found"
  else
    echo "fuzz $name: FOUND A FAULT (input kept in $findings)"
    tail -n 40 "$logs/$name.log"
    failed=1
  fi
done
exit "$failed"
