#!/usr/bin/env bash
# The medium that run.sh brings up to date (scripts/build-medium.sh): a second start writes
# nothing, a changed story rebuilds only the story's files, a new painter paints again and
# builds the story over it, and a file a running game holds open is never rewritten in place.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
cp -r "$here/../../content/story" "$work/story"
python3 - "$here/../../scripts/build-medium.sh" "$vmtool" "$work" <<'PY'
import os, subprocess, sys
script, vmtool, work = sys.argv[1:]
medium, story = work + "/medium", work + "/story"

def build():
    out = subprocess.run(["bash", script, vmtool, story, medium], check=True,
                         capture_output=True, text=True).stdout
    return [l for l in out.splitlines() if l.endswith(": up to date")]

def files():
    found = {}
    for top, _, names in os.walk(medium):
        for n in names:
            st = os.stat(os.path.join(top, n))
            found[os.path.relpath(os.path.join(top, n), medium)] = (st.st_ino, st.st_mtime_ns)
    return found

assert build() == [], "a first build found something up to date"
first = files()
assert "WAVE/MS219.WAV" in first and "SYSTEM/SC_M.DAT" in first, sorted(first)[:5]
assert not [f for f in first if f.endswith(".tmp")], "a temporary file was left"
assert os.listdir(medium + ".stamps"), "no stamps kept"

# The second start: nothing built, not one file touched.
assert build() == ["painter: up to date", "story: up to date"]
assert files() == first, "the second start wrote files"

# A story's message changed while a game reads the pack: only the story's files are
# written again, by a rename, and the open file still reads whole as it was.
held = open(medium + "/SYSTEM/SC_M.DAT", "rb")
old = open(medium + "/SYSTEM/SC_M.DAT", "rb").read()
with open(story + "/scenes/special/SH000.txt", "a", encoding="utf-8") as f:
    f.write("\n")
assert build() == ["painter: up to date"]
after = files()
assert after["SYSTEM/SC_M.DAT"][0] != first["SYSTEM/SC_M.DAT"][0], "the pack was rewritten in place"
assert held.read() == old, "the open pack changed under its reader"
painted = [f for f in first if f.endswith(".BMP") or f.endswith(".bmp")]
assert painted and all(after[f] == first[f] for f in painted), "the story step touched pictures"

# A new painter (its stamp gone as after a new vmtool): the pictures again, renamed into
# place under an open one, and the story after them.
held = open(medium + "/" + painted[0], "rb")
old = open(medium + "/" + painted[0], "rb").read()
os.remove(medium + ".stamps/painter")
assert build() == []
again = files()
assert again[painted[0]][0] != first[painted[0]][0], "the picture was rewritten in place"
assert held.read() == old
assert again["SYSTEM/SC_M.DAT"] != after["SYSTEM/SC_M.DAT"], "the story was not built again"
assert build() == ["painter: up to date", "story: up to date"]
PY
