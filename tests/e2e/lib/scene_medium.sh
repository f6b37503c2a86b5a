# Shared by the end-to-end runs of assembled scenes: an empty work folder holding a fresh demo
# medium, and a voice line for it. The caller sets vmtool and work before sourcing this file.

# Empties the work folder and writes the demo medium to work/medium.
fresh_medium() {
  rm -rf "$work" && mkdir -p "$work"
  "$vmtool" medium "$work/medium" >/dev/null
}

# Gives the medium the voice line KA001.WAV, a copy of its first sound.
add_voice_line() {
  mkdir -p "$work/medium/WAVE"
  cp "$(ls "$work"/medium/WAVE/*.WAV | head -n 1)" "$work/medium/WAVE/KA001.WAV"
}
