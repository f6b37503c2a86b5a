#!/usr/bin/env bash
# A scene assembled by vmtool runs on its own with --run-script: words, flags, a call, the
# clock, music, and the exit code in the trace and the dumped state.
set -euo pipefail
game=$1 vmtool=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
cd "$work"
cat > scene.vms <<'VMS'
; counts down from 6, adding 2 each round, then sets the clock and ends with 42
        WORK 10 = 6
        FLAG 7 1
        BGM 3
loop:   WORK 11 += 2
        WORK 10 -= 1
        IFW 10 > 0 loop
        CALL late
        IFF 7 1 done
        EXIT 1
done:   EXIT 42
late:   SETTIME 23 30
        ADDTIME 0 90
        RET
VMS
"$vmtool" script asm scene.vms scene.scr
"$vmtool" script disasm scene.scr -o again.vms
"$vmtool" script asm again.vms again.scr
cmp scene.scr again.scr
"$game" --headless --run-script scene.scr --trace trace.txt --dump-state s.json
grep -qx 'SCR_EXIT(42)' trace.txt
grep -qx 'bgm(3)' trace.txt
test "$(grep -c '^WORK (11) (48) (2)$' trace.txt)" -eq 6
python3 - s.json <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
assert s["mode"] == 7, s["mode"]
assert s["work"][10] == 0 and s["work"][11] == 12, s["work"][10:12]
assert s["work"][33:36] == [6, 1, 0], s["work"][33:36]  # 23:30 + 90 minutes: day 6, 01:00
assert s["flags"][7] == 1
assert s["script"] == {"running": 0, "halted": 0, "pc": 54, "result": 42}, s["script"]
assert s["frameCounter"] < 40, s["frameCounter"]
PY
# A script error ends the run through fatalExit, and the run fails.
printf 'JMP 5000\n' > bad.vms
"$vmtool" script asm bad.vms bad.scr
status=0
"$game" --headless --run-script bad.scr --trace bad.txt --dump-state bad.json 2>/dev/null || status=$?
[ "$status" -eq 1 ]
grep -q '^script error: jump target at 5003' bad.txt
grep -qx 'fatalExit(0)' bad.txt
python3 -c 'import json,sys; s=json.load(open("bad.json")); assert s["script"]["halted"] == 1, s'
# Errors of the tools and of the command line name the file and the line.
printf 'EXIT 0\nJMP nowhere\n' > broken.vms
if "$vmtool" script asm broken.vms broken.scr 2>err.txt; then exit 1; fi
grep -qx "broken.vms:2:1: error: label 'nowhere' is not defined" err.txt
if "$game" --headless --run-script missing.scr 2>err.txt; then exit 1; fi
grep -q "missing.scr: cannot open the file" err.txt
if "$game" --headless --messages x.msg 2>err.txt; then exit 1; fi
grep -q -- "--messages needs --run-script" err.txt
