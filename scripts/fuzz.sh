#!/usr/bin/env bash
# Fuzzes one target with libFuzzer on both cores, starting from its kept corpus
# (tests/fuzz/corpus/TARGET), then merges what it learned back, minimised: the seeds stay,
# and each kept new input adds coverage. Prints the executions, the coverage and the corpus.
# An input that crashes or hangs is kept as crash-* or timeout-* in the corpus, where the
# sanitizer build's replay test fails on it until the reader is mended.
# Usage: scripts/fuzz.sh TARGET SECONDS   (TARGET as in tests/fuzz: bmp, unpress, ...)
# Builds with clang in build-fuzz (installing clang and its runtime libraries when missing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 2 ] || { echo "usage: $0 TARGET SECONDS" >&2; exit 2; }
target=${1%_fuzz} seconds=$2
[ -f "$root/tests/fuzz/${target}_fuzz.cpp" ] || {
  echo "fuzz.sh: no target $target; there are:" $(cd "$root/tests/fuzz" && ls *_fuzz.cpp | sed 's/_fuzz.cpp//') >&2
  exit 2; }
build=${FUZZ_BUILD:-$root/build-fuzz}
corpus=$root/tests/fuzz/corpus/$target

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
mkdir -p "$work/all" "$work/min" "$work/found" "$corpus"
cp -r "$corpus"/. "$work/all"
cd "$work"
export ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Both cores, each input given at most ten seconds; a crash is kept and the campaign goes on.
status=0
nice -n 10 "$build/${target}_fuzz" -fork=2 -ignore_crashes=1 -ignore_timeouts=1 \
  -max_total_time="$seconds" -timeout=10 -artifact_prefix="$work/found/" -close_fd_mask=3 \
  "$work/all" > fuzz.log 2>&1 || status=$?
stats=$(grep -E '^#[0-9]+: cov:' fuzz.log | tail -1 || true)
[ -n "$stats" ] || { tail -30 fuzz.log; echo "fuzz.sh: the fuzzer printed no statistics (status $status)"; exit 1; }
# The seeds and the findings stay; other inputs only where they add coverage.
cp "$corpus"/seed-* "$work/min/" 2>/dev/null || true
nice -n 10 "$build/${target}_fuzz" -merge=1 -timeout=10 "$work/min" "$work/all" > merge.log 2>&1
find "$corpus" -maxdepth 1 -type f ! -name 'seed-*' ! -name 'crash-*' ! -name 'timeout-*' -delete
for f in "$work/min"/*; do
  name=$(basename "$f")
  [[ $name == seed-* ]] || cp "$f" "$corpus/$name"
done
findings=0
for f in "$work/found"/*; do
  [ -e "$f" ] || continue
  cp "$f" "$corpus/" && findings=$((findings + 1))
  echo "fuzz.sh: finding kept as tests/fuzz/corpus/$target/$(basename "$f")"
done
execs=$(sed -E 's/^#([0-9]+):.*/\1/' <<< "$stats")
cov=$(sed -E 's/.* cov: ([0-9]+) ft: ([0-9]+).*/\1 edges, \2 features/' <<< "$stats")
echo "$target: $execs executions in $seconds s, coverage $cov," \
  "corpus $(ls "$corpus" | wc -l) files ($(du -sb "$corpus" | cut -f1) bytes), $findings findings"
