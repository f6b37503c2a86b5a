# The welcome scene's walk, shared by its runs: clicks carry the assembled WELCOME.SCR and
# WELCOME.MSG of work/medium through the messages and the menu's first item to the end, with
# the clock moved on by the walk. The caller sets game and work.
play_welcome_walk() {
  for f in 40 80 120 160 200 240 280; do echo "$f click"; done > "$work/input.txt"
  (cd "$work/medium" &&
    "$game" --headless --frames 400 --source-dir "$work/medium" --install-dir "$work/install" \
      --run-script WELCOME.SCR --messages WELCOME.MSG --input "$work/input.txt" \
      --trace "$work/trace.txt" --dump-state "$work/state.json")
  grep -qx 'SCR_EXIT(0)' "$work/trace.txt"
  grep -qx 'dispcg(2):CH_A002.GNA' "$work/trace.txt"
  python3 - "$work/state.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
assert s["work"][34:36] == [8, 30], s["work"][34:36]
PY
}
