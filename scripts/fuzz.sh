#!/usr/bin/env bash
# Fuzzes one target with libFuzzer, starting from its kept corpus (tests/fuzz/corpus/TARGET),
# then merges what it learned back, minimised: the seeds stay, and each kept new input adds
# coverage. Prints the executions (summed over every fuzzer process), executions per second,
# the kept corpus's coverage and size, and the findings.
# An input that crashes, hangs, leaks or runs out of memory is kept as crash-*, timeout-*,
# leak-* or oom-* in the corpus (minimised where it can be), where the sanitizer build's
# replay test fails on it until the reader is mended.
# Usage: scripts/fuzz.sh TARGET SECONDS   (TARGET as in tests/fuzz: bmp, unpress, ...)
# FUZZ_JOBS=N sets how many fuzzer processes run side by side (default 2, one per core).
# Builds with clang in build-fuzz (installing clang and its runtime libraries when missing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 2 ] || { echo "usage: $0 TARGET SECONDS" >&2; exit 2; }
target=${1%_fuzz} seconds=$2 jobs=${FUZZ_JOBS:-2}
[[ $seconds =~ ^[1-9][0-9]*$ && $jobs =~ ^[1-9][0-9]*$ ]] || {
  echo "fuzz.sh: SECONDS and FUZZ_JOBS are positive whole numbers" >&2; exit 2; }
[ -f "$root/tests/fuzz/${target}_fuzz.cpp" ] || {
  echo "fuzz.sh: no target $target; there are:" $(cd "$root/tests/fuzz" && ls *_fuzz.cpp | sed 's/_fuzz.cpp//') >&2
  exit 2; }
build=${FUZZ_BUILD:-$root/build-fuzz}
corpus=$root/tests/fuzz/corpus/$target
fuzzer=$build/${target}_fuzz

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVM_FUZZ=ON -DVM_TESTS=OFF -DVM_BENCH=OFF >/dev/null
fi
nice -n 10 cmake --build "$build" -j2 --target "${target}_fuzz" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/all" "$work/min" "$work/found" "$work/logs" "$corpus"
cp -r "$corpus"/. "$work/all"
cd "$work"
# A small quarantine: most inputs are small and short-lived, and the default 256 MB one makes
# nearly every allocation touch fresh pages; a use after free within one input is still seen.
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=16:malloc_context_size=10" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# One fuzzer process, started again after each finding until the time is up: a process stops
# at its first crash, and the campaign goes on. Each run logs to its own file, whose final
# statistics give that run's executions. A run that fails before fuzzing (an input of the
# kept corpus itself crashing) ends the worker, since starting again would fail the same way.
worker() {
  local id=$1 run=0 log
  while left=$((end - $(date +%s))); [ "$left" -gt 0 ]; do
    run=$((run + 1)) log=$work/logs/$id.$run
    nice -n 10 "$fuzzer" -max_total_time="$left" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$work/found/" -close_fd_mask=3 "$work/all" > "$log" 2>&1 && break
    grep -q 'INITED' "$log" || { echo "fuzz.sh: the fuzzer stopped before fuzzing:"; tail -30 "$log"; break; }
    [ "$run" -lt 100 ] || { echo "fuzz.sh: worker $id stops after 100 findings"; break; }
  done
}
start=$(date +%s) end=$(( $(date +%s) + seconds ))
for id in $(seq "$jobs"); do worker "$id" & done
wait
elapsed=$(( $(date +%s) - start ))

# A run's executions: its final statistics, or its last status line if it died without them.
execs=0
for log in logs/*; do
  n=$(sed -nE 's/^stat::number_of_executed_units: ([0-9]+)/\1/p' "$log" | tail -1)
  [ -n "$n" ] || n=$(sed -nE 's/^#([0-9]+)\t.*/\1/p' "$log" | tail -1)
  execs=$((execs + ${n:-0}))
done
[ "$execs" -gt 0 ] || { tail -30 logs/* ; echo "fuzz.sh: the fuzzer ran no inputs"; exit 1; }

# The seeds and the findings stay; other inputs only where they add coverage.
cp "$corpus"/seed-* "$work/min/" 2>/dev/null || true
nice -n 10 "$fuzzer" -merge=1 -timeout=10 "$work/min" "$work/all" > merge.log 2>&1
# CI replays the kept corpus in seconds: while the new inputs come to more than
# FUZZ_KEEP_BYTES (300,000), the merge is done again without the larger half of the sizes.
budget=${FUZZ_KEEP_BYTES:-300000}
limit=$(find "$work/all" -type f -printf '%s\n' | sort -n | tail -1)
while kept=$(find "$work/min" -type f ! -name 'seed-*' -printf '%s\n' | awk '{s += $1} END {print s + 0}')
      [ "$kept" -gt "$budget" ] && [ "$limit" -gt 64 ]; do
  limit=$((limit / 2))
  rm -rf "$work/min" "$work/small" && mkdir -p "$work/min" "$work/small"
  cp "$corpus"/seed-* "$work/min/" 2>/dev/null || true
  find "$work/all" -type f -size -$((limit + 1))c -exec cp {} "$work/small/" \;
  nice -n 10 "$fuzzer" -merge=1 -timeout=10 "$work/min" "$work/small" > merge.log 2>&1
done
find "$corpus" -maxdepth 1 -type f ! -name 'seed-*' ! -name 'crash-*' ! -name 'timeout-*' \
  ! -name 'leak-*' ! -name 'oom-*' -delete
for f in "$work/min"/*; do
  name=$(basename "$f")
  [[ $name == seed-* ]] || cp "$f" "$corpus/$name"
done
# The kept corpus's coverage, as one pass over it finds it.
inited=$(nice -n 10 "$fuzzer" -runs=0 "$work/min" 2>&1 | grep -m1 'INITED' || true)
cov=$(sed -nE 's/.* cov: ([0-9]+) ft: ([0-9]+).*/\1 edges, \2 features/p' <<< "$inited")

# Each finding shortened while it still fails (a hang or a leak is kept as found), then kept
# under the name of its bytes, so that the same input found again is kept once.
findings=0
for f in "$work/found"/*; do
  [ -e "$f" ] || continue
  kind=$(basename "$f" | sed -E 's/^([a-z]+)-.*/\1/')
  if [ "$kind" = crash ]; then
    rm -f "$work/minimised"
    nice -n 10 "$fuzzer" -minimize_crash=1 -max_total_time=20 -timeout=10 \
      -exact_artifact_path="$work/minimised" "$f" > minimise.log 2>&1 || true
    [ -s "$work/minimised" ] && mv "$work/minimised" "$f"
  fi
  name=$kind-$(sha1sum < "$f" | cut -c1-40)
  [ -e "$corpus/$name" ] && continue
  cp "$f" "$corpus/$name" && findings=$((findings + 1))
  echo "fuzz.sh: finding kept as tests/fuzz/corpus/$target/$name"
done
echo "$target: $execs executions in $elapsed s with $jobs fuzzer process(es) ($((execs / (elapsed > 0 ? elapsed : 1))) per second)," \
  "kept corpus coverage ${cov:-unknown}, corpus $(ls "$corpus" | wc -l) files ($(du -sb "$corpus" | cut -f1) bytes)," \
  "$findings findings"
