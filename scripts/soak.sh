#!/usr/bin/env bash
# Plays the headless game under the sanitizer build with random but reproducible input: clicks
# at random places, the game's keys, pointer moves, right clicks and now and then a menu
# command, on the demo medium with the test town built into it, from the maker's logo. The
# town's story ends after a few thousand frames of such play, so the frames are played as
# runs of at most 20,000 frames, each from the logo; the save folder starts with a save the
# game wrote, which the title's load choice brings back.
# Fails on a sanitizer report, an exit status other than 0, a fatal script error, or the heap
# in use growing more than 5 % from frame 10,000 (half the run when shorter) to a run's end.
# The heap in use is judged rather than the resident size, which the sanitizer's allocator
# keeps at its high-water mark per size of block: a picture of a new size loaded late (the
# credits) raises it for good without anything being kept; both are printed.
# A failure prints the seed and the run, and writes the --input file that replays it.
# Usage: scripts/soak.sh [FRAMES] [SEED]   (defaults 100000 and a new seed)
# Environment: SOAK_BUILD (default build-asan), SOAK_WORK (default a temporary folder),
# VM_TOWN_MEDIUM (a built town medium to copy rather than build one).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
frames=${1:-100000}
seed=${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
build=$(cd "${SOAK_BUILD:-$root/build-asan}" && pwd)
game=$build/Velmoranth vmtool=$build/vmtool
. "$root/tests/sanitizers/env.sh"
. "$root/scripts/lib/make_save.sh"
# A small quarantine fills early in a run, so that what it keeps does not look like growth.
export ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=16"
export SDL_AUDIODRIVER=dummy
if [ -n "${SOAK_WORK:-}" ]; then
  work=$SOAK_WORK && rm -rf "$work" && mkdir -p "$work"
else
  work=$(mktemp -d) && trap 'rm -rf "$work"' EXIT
fi
medium=$work/medium
. "$root/tests/e2e/lib/scene_medium.sh"
medium_into VM_TOWN_MEDIUM "$medium" "$root/content/town"
make_save "$game" "$vmtool" "$medium" "$work/install"

# make_input SEED RUN FRAMES: the run's input on standard output.
make_input() {
  python3 - "$@" <<'PY'
import random, sys
seed, run, frames = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
r = random.Random(f"{seed}/{run}")
keys = "RETURN RETURN RETURN LEFT RIGHT UP DOWN NUMPAD0 BACK ESCAPE Y N".split()
# Music and sound switches, the About box and full screen; never exit or help.
commands = [32776, 32777, 57664, 32773]
# Rollback keeps up to 1,000 points, a history that fills over thousands of frames of such
# play: it is switched off, so that the heap's growth speaks of leaks (its own tests run
# under the sanitizer too).
print(0, "command", 33009)
frame = 5
while frame < frames:
    k = r.random()
    if k < 0.45:
        print(frame, "move", r.randrange(640), r.randrange(480))
        print(frame + 1, "click")
    elif k < 0.55:
        print(frame, "rclick")
    elif k < 0.85:
        print(frame, "key", r.choice(keys))
    elif k < 0.99:
        print(frame, "move", r.randrange(640), r.randrange(480))
    else:
        print(frame, "command", r.choice(commands))
    frame += r.randrange(3, 40)
PY
}

# play RUN FRAMES NAME: one run of the game; its trace, state and standard error by NAME.
play() {
  (cd "$medium" && "$game" --headless --frames "$2" --source-dir . --install-dir "$work/install" \
    --input "$work/run$1.txt" --trace "$work/$3.trace" --dump-state "$work/$3.json" \
    2> "$work/$3.err")
}

fail() {
  local run=$1 why=$2 replay=${SOAK_REPLAY_DIR:-$PWD}/soak-$seed-run$1.input
  cp "$work/run$run.txt" "$replay"
  echo "soak: FAILED in run $run of seed $seed: $why"
  echo "soak: the run's input is $replay; replay it from a medium folder with"
  echo "  $game --headless --frames $run_frames --source-dir . --input $replay"
  exit 1
}

# memory FILE KEY: the state dump's figure.
memory() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$1" "$2"; }

played=0 run=0
echo "soak: $frames frames, seed $seed, build $build"
while [ "$played" -lt "$frames" ]; do
  run_frames=$((frames - played < 20000 ? frames - played : 20000))
  check=$((run_frames / 2 < 10000 ? run_frames / 2 : 10000))
  make_input "$seed" "$run" "$run_frames" > "$work/run$run.txt"
  status=0
  play "$run" "$run_frames" end || status=$?
  if grep -qE 'Sanitizer|runtime error:' "$work/end.err"; then
    cat "$work/end.err" >&2
    fail "$run" "a sanitizer report"
  fi
  [ "$status" -eq 0 ] || { cat "$work/end.err" >&2; fail "$run" "exit status $status"; }
  if grep -aE '^(script error|err script|File Not Found|fatalExit)' "$work/end.trace" >&2; then
    fail "$run" "a fatal script error"
  fi
  # The same input to the checkpoint gives the same game: its memory there.
  play "$run" "$check" mid || fail "$run" "the run to frame $check failed"
  mid=$(memory "$work/mid.json" heapInUseKiB) end=$(memory "$work/end.json" heapInUseKiB)
  mode=$(memory "$work/end.json" mode)
  echo "soak: run $run: $run_frames frames, last mode $mode, heap in use $mid KiB at frame $check," \
    "$end KiB at the end; resident $(memory "$work/mid.json" residentKiB) and" \
    "$(memory "$work/end.json" residentKiB) KiB"
  [ $((end * 100)) -le $((mid * 105)) ] || fail "$run" "the heap in use grew from $mid to $end KiB"
  played=$((played + run_frames)) run=$((run + 1))
done
echo "soak: passed, $played frames in $run runs, seed $seed"
