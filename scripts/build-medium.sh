#!/usr/bin/env bash
# Brings a demo medium with a story up to date: each step runs only when what it is made
# from changed since it last ran to its end (the painter: vmtool and the speech synthesizer
# it finds; the story: those and the story's folder). Files are written beside and renamed
# into place, so a game playing from the medium meanwhile reads whole old or new files.
# Usage: build-medium.sh VMTOOL STORY_FOLDER MEDIUM_FOLDER
set -euo pipefail
vmtool=$1 story=$2 medium=$3
# Kept beside the medium, not in it: the medium holds only what the game and setup read.
stamps="$medium.stamps"
mkdir -p "$stamps"

fingerprint() { sha256sum | cut -d' ' -f1; }
painter_key=$( (sha256sum < "$vmtool"; command -v espeak-ng || true) | fingerprint)
story_key=$( (echo "$painter_key"; cd "$story" && find . -type f -print0 | LC_ALL=C sort -z |
  xargs -0 sha256sum) | fingerprint)

# True when step NAME last ran to its end with KEY.
up_to_date() {
  if [ "$(cat "$stamps/$1" 2>/dev/null)" = "$2" ]; then
    echo "$1: up to date"
    return 0
  fi
  rm -f "$stamps/$1"
  return 1
}
finished() { echo "$2" > "$stamps/$1.part" && mv "$stamps/$1.part" "$stamps/$1"; }

if ! up_to_date painter "$painter_key"; then
  # The story's packs and voices go over the painter's files: a new painting needs the
  # story again.
  rm -f "$stamps/story"
  "$vmtool" medium "$medium"
  finished painter "$painter_key"
fi
if ! up_to_date story "$story_key"; then
  "$vmtool" scenario build "$story" "$medium"
  finished story "$story_key"
fi
