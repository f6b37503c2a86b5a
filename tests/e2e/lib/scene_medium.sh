# Shared by the end-to-end runs of assembled scenes: an empty work folder holding a fresh demo
# medium, and a voice line for it. The caller sets vmtool and work before sourcing this file.

# Writes a medium to the folder $2: a copy of the one the test run built once (the folder in
# the variable named $1, see shared_media.sh), or else the demo medium from vmtool, with the
# test town built in when $3 names its source; a script run on its own builds its own.
medium_into() {
  if [ -n "${!1:-}" ]; then
    cp -r "${!1}" "$2"
  else
    "$vmtool" medium "$2" >/dev/null
    [ -z "${3:-}" ] || "$vmtool" scenario build "$3" "$2" >/dev/null
  fi
}

# Empties the work folder and puts the demo medium in work/medium.
fresh_medium() {
  rm -rf "$work" && mkdir -p "$work"
  medium_into VM_DEMO_MEDIUM "$work/medium"
}

# Empties the work folder and puts the demo medium with the test town in work/medium.
fresh_town_medium() {
  rm -rf "$work" && mkdir -p "$work"
  medium_into VM_TOWN_MEDIUM "$work/medium" "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)/content/town"
}

# Gives the medium the voice line KA001.WAV, a copy of its first sound.
add_voice_line() {
  mkdir -p "$work/medium/WAVE"
  cp "$(ls "$work"/medium/WAVE/*.WAV | head -n 1)" "$work/medium/WAVE/KA001.WAV"
}
