#!/usr/bin/env bash
# The demo story of content/story played from the logo, one recorded playthrough per way out
# (tests/e2e/story/*.txt, written by hand): the summer running out (EXIT -2, with a save and
# a load on day 5), the man on the bridge (EXIT -4, a shop's shut door on the way), C's
# (the explorer's rumour on the way) and A's promises kept at the festival (EXIT -3,
# credits and finale), the last one on into the test mode. The medium is
# built once; each run is judged by its dumped state and its trace, and a few key screens are
# kept in the work folder as snapshots.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
"$vmtool" scenario check "$here/../../content/story" | grep -q 'no errors'
"$vmtool" scenario build "$here/../../content/story" "$work/medium" >/dev/null
# Every voiced line has its voice file.
for voice in KA502 MS590 RT501 MI501; do test -s "$work/medium/WAVE/$voice.WAV"; done

# play NAME FRAMES [--snap N:FILE.png ...]: plays tests/e2e/story/NAME.txt from the logo on
# a fresh install; NAME.trace and NAME.json in the work folder.
play() {
  local name=$1 frames=$2
  shift 2
  rm -rf "$work/install" && mkdir -p "$work/install/SaveData"
  (cd "$work/medium" && "$game" --headless --frames "$frames" --source-dir . \
    --install-dir ../install --input "$here/story/$name.txt" --trace "../$name.trace" \
    --dump-state "../$name.json" "$@")
}
cd "$work"
play summer_over 2700 --snap 450:../room.png --snap 535:../save_question.png
play bridge 2100 --snap 1420:../shut_door.png --snap 1585:../area_menu.png \
  --snap 1740:../bridge_note.png --snap 2080:../closing.png
play festival_c 15500 --snap 1180:../shrine_c.png --snap 1880:../rumour.png \
  --snap 3540:../fireworks.png --snap 3590:../confession.png
play festival_a_test_mode 15400 --snap 15390:../test_menu.png

python3 - "$here" <<'PY'
import json, os, sys
sys.path.insert(0, sys.argv[1])
from snapshot import read_png

def run(name):
    lines = open(name + ".trace", "rb").read().decode("gbk", "replace").splitlines()
    return lines, json.load(open(name + ".json"))

def scenes(lines):
    return [l[len("unpressfile("):-len(".SCR)")] for l in lines
            if l.startswith("unpressfile(") and l.endswith(".SCR)")]

def check(name, mode, ending, exit_line):
    lines, state = run(name)
    assert "File Not Found" not in "\n".join(lines), name
    # Every voice the story, the finale and the unlock sequence play is on the medium.
    assert not [l for l in lines if "sound file not found" in l], name
    assert not any(l.startswith("script error") for l in lines), name
    assert state["mode"] == mode, (name, state["mode"])
    assert state["work"][47] == ending, (name, state["work"][47])
    assert exit_line in lines, (name, exit_line)
    played = scenes(lines)
    # Every playthrough starts from the logo and the questions, then the first morning.
    assert lines.index("opcg(KORVA.BMP)") < lines.index("unpressfile(SM000.SCR)"), name
    assert played[:2] == ["SM000", "SH000"], (name, played[:2])
    return lines, state, played

# The summer runs out: saved and loaded on day 5, mornings at home, day 13's SM001.
lines, state, played = check("summer_over", 12, 4, "SCR_EXIT(-2)")
assert any(l.startswith("savefile(") and l.endswith("QTX00000)") for l in lines)
assert any(l.startswith("loadfile(") and l.endswith("QTX00000)") for l in lines)
assert played.count("SH001") == 6 and played.count("SM002") == 6, played
assert "SH002" in played and played[-1] == "SM001", played[-3:]
assert state["work"][33] == 13, state["work"][32:36]

# The bridge: on the way, a bar's door shut by day says so; the note by day, the man at
# 20:00, the chain to his question; the closing picture.
lines, state, played = check("bridge", 18, 7, "SCR_EXIT(-4)")
shut = lines.index("IFENT (19) (0) (13)")
assert [l for l in lines[shut:] if l.startswith("MSG")][0] == "MSG (2)", "the shut door"
assert "SBG_C02A" in played, played
assert played[-4:] == ["SJ002", "SM000", "SJ000", "SJ001"], played[-4:]
assert state["work"][33:36] == [8, 20, 0], state["work"][33:36]
assert "男人" in lines and any(l.startswith("dispcg(") and "CH_M0" in l for l in lines)

# The two promises: her first meeting, then her C and D variants as her level rises; the
# festival event with its scroll; the credits of her ending and the finale.
for name, guide, level_word, flag, ending, final_mode in (
        ("festival_c", "C", 3, 310, 2, 25), ("festival_a_test_mode", "A", 1, 311, 0, 17)):
    lines, state, played = check(name, final_mode, ending, "SCR_EXIT(-3)")
    route = [s for s in played if s.startswith("S" + guide)]
    assert route == ["S%s000A" % guide, "S%s010C" % guide, "S%s010D" % guide], route
    assert state["work"][level_word] >= 11 and state["flags"][flag] == 1, name
    assert played[-3:] == ["SH002", "SM000", "SI000"], played[-3:]
    assert "EVENT" in lines and "SCROLL (179) (0)" in lines, name
    assert len([l for l in lines if l.startswith("edcg(")]) == 16, name
    if guide == "C":  # on the way, the explorer's rumour: a chain into the street's commands
        at = played.index("SH003")
        assert played[at:at + 3] == ["SH003", "SH004", "SBG_B02A"], played[at:at + 3]
    assert "opcg(OSHIMAI.BMP)" in lines, name
    letter = "ABCDEFGH"[ending]
    assert "edcg(ED_%s00X.BMP, EDC_00X.BMP)" % letter in lines, name

for picture in ("room", "save_question", "shut_door", "area_menu", "bridge_note", "closing", "shrine_c",
                "rumour", "fireworks", "confession", "test_menu"):
    rows = read_png(picture + ".png")
    assert len(set(bytes(r) for r in rows[::40])) > 3, (picture, "blank")
PY
