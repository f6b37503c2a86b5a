#!/usr/bin/env bash
# A damaged opening tune in the real window with sound on SDL's disk audio driver, for each
# kind of damage (0 bytes, 20 bytes, cut short, random bytes): the tune is traced once as
# unplayable and stays silent, the game goes on presenting frames while the audio thread goes
# on mixing, standard error stays quiet, and the exit command closes the game within a second.
set -euo pipefail
game=$(realpath "$1") vmtool=$(realpath "$2") work=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/x_session.sh"

enter_x_session "damaged-tune"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"
tune="$work/medium/MIDI/OPENING.MID"
cp "$tune" "$work/OPENING.MID"

damage() {
  case "$1" in
    empty) : > "$tune" ;;
    twenty) head -c 20 "$work/OPENING.MID" > "$tune" ;;
    cut) head -c $(($(stat -c %s "$work/OPENING.MID") / 2)) "$work/OPENING.MID" > "$tune" ;;
    random) python3 -c 'import random, sys; random.seed(32); sys.stdout.buffer.write(random.randbytes(4096))' > "$tune" ;;
  esac
}

# The frame number of the trace's last line, as --trace-frames writes it.
last_frame() { tail -n 1 "$work/trace.txt" | sed -n 's/^\[\([0-9]*\)\].*/\1/p'; }
frames_beyond() { [ "$(last_frame)" -ge "$1" ]; }
audio_bytes() { stat -c %s "$work/audio.raw" 2>/dev/null || echo 0; }

for kind in empty twenty cut random; do
  damage "$kind"
  rm -f "$work/trace.txt" "$work/audio.raw"
  "$game" --trace "$work/trace.txt" --trace-frames --source-dir "$work/medium" \
    --install-dir "$work/install" 2>"$work/stderr.txt" &
  game_pid=$!
  find_game_window
  refused="cannot open the music: not a playable MIDI file"
  wait_until grep -q "OPENING.MID: $refused" "$work/trace.txt" \
    || { echo "$kind: the damaged tune was never refused"; exit 1; }
  [ "$(grep -c "OPENING.MID: cannot" "$work/trace.txt")" -eq 1 ] \
    || { echo "$kind: the damaged tune was traced more than once"; exit 1; }
  # Two more of the title card's waits of 120 presents each, so the frames go on.
  opened=$(grep "OPENING.MID: $refused" "$work/trace.txt" | sed -n 's/^\[\([0-9]*\)\].*/\1/p')
  wait_until frames_beyond $((opened + 2)) || { echo "$kind: the game stopped presenting frames"; exit 1; }
  before=$(audio_bytes)
  sleep 0.5
  [ "$(audio_bytes)" -gt "$before" ] || { echo "$kind: the audio thread stopped mixing"; exit 1; }

  # The exit command from the file menu, timed from the click on its item.
  shot "front_$kind"
  xdotool mousemove --window "$window" 12 10 click 1
  shot_after_change "file_menu_$kind" "front_$kind"
  start=$(date +%s%N)
  xdotool mousemove --window "$window" 40 32 click 1
  # Polled finely: tail --pid looks only once a second.
  game_running() { kill -0 "$game_pid" 2>/dev/null; }
  while game_running && [ $(($(date +%s%N) - start)) -lt 10000000000 ]; do sleep 0.01; done
  elapsed=$((($(date +%s%N) - start) / 1000000))
  ! game_running || { echo "$kind: the exit command did nothing"; exit 1; }
  wait "$game_pid" || { echo "$kind: the game ended with a failure"; exit 1; }
  game_pid=
  [ "$elapsed" -lt 1000 ] || { echo "$kind: the exit command took $elapsed ms"; exit 1; }
  grep -qx "\[[0-9]*\] menu command 57665" "$work/trace.txt"
  [ "$(stat -c %s "$work/stderr.txt")" -lt 4096 ] \
    || { echo "$kind: standard error grew to $(stat -c %s "$work/stderr.txt") bytes"; exit 1; }
done
