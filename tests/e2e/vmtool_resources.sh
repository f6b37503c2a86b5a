#!/usr/bin/env bash
# vmtool prs, pack, msg and schedule from the outside: round trips through files, help
# texts, exit statuses and one-line errors that name the file.
set -euo pipefail
vmtool=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work"

# Expects a failure whose one-line message contains the given text.
fails_with() {
  local text=$1; shift
  if "$vmtool" "$@" >out.txt 2>err.txt; then echo "succeeded: $*"; exit 1; fi
  [ "$(wc -l <err.txt)" -eq 1 ] || { echo "not one line: $*"; cat err.txt; exit 1; }
  grep -qF -- "$text" err.txt || { echo "wrong message for $*:"; cat err.txt; exit 1; }
}

for sub in prs pack msg schedule; do
  "$vmtool" $sub --help | grep -q "Usage: vmtool $sub"
done

printf '# scene\n@@ 0\n「早上好」\n@@ 1\n~\n' >scene.txt
"$vmtool" msg build scene.txt SA000A.MSG
"$vmtool" msg dump SA000A.MSG >dumped.txt
grep -qx '「早上好」' dumped.txt
"$vmtool" msg build dumped.txt again.MSG && cmp SA000A.MSG again.MSG

printf 'places 50\n15 8-9 A 0\n' >day.txt
"$vmtool" schedule build day.txt DAY05.SCH
[ "$(stat -c %s DAY05.SCH)" -eq 2400 ]
"$vmtool" schedule dump DAY05.SCH | grep -qx '15 8-9 A 0'

"$vmtool" pack create SCHEDULE.DAT DAY05.SCH SA000A.MSG
"$vmtool" pack list SCHEDULE.DAT >list.txt
grep -Eq '^DAY05\.SCH +[0-9]+ +2400$' list.txt
"$vmtool" pack extract SCHEDULE.DAT DAY05.SCH -o out.sch && cmp out.sch DAY05.SCH
"$vmtool" pack extract SCHEDULE.DAT SA000A.MSG && cmp SA000A.MSG again.MSG

"$vmtool" prs compress dumped.txt d.prs
"$vmtool" prs decompress d.prs d.out && cmp dumped.txt d.out

fails_with "missing.txt: error: cannot open" msg build missing.txt x.MSG
printf '@@ 0\nok\n@@ 0\nagain\n' >twice.txt
fails_with "twice.txt:3:1: error: message 0 was already given at line 1" msg build twice.txt x.MSG
fails_with "SCHEDULE.DAT: no msg tag" msg dump SCHEDULE.DAT
printf '1 25 A 0\n' >bad.txt
fails_with "bad.txt:1:1: error: hour '25'" schedule build bad.txt x.SCH
fails_with "SCHEDULE.DAT: no member named day05.sch" pack extract SCHEDULE.DAT day05.sch
fails_with "dumped.txt: no pack tag" pack list dumped.txt
fails_with "dumped.txt: no prs tag" prs decompress dumped.txt x
true && mkdir -p sub && cp DAY05.SCH sub/day05.sch
fails_with "two members are named DAY05.SCH" pack create x.DAT DAY05.SCH sub/day05.sch
head -c 100 SCHEDULE.DAT >short.DAT
fails_with "short.DAT: member" pack extract short.DAT SA000A.MSG
fails_with "expected create, list or extract" pack frobnicate
[ ! -e x.DAT ] && [ ! -e x.MSG ] && [ ! -e x.SCH ]
# The dumps also read members as they are stored, compressed.
"$vmtool" prs compress DAY05.SCH day.prs
"$vmtool" schedule dump day.prs | grep -qx '15 8-9 A 0'

# The game's state dump carries the seen-scene record, empty at the start of a game.
game=$1
"$game" --headless --frames 5 --dump-state state.json --source-dir "$work" --install-dir "$work/install"
python3 -c 'import json,sys; s=json.load(open(sys.argv[1])); assert s["seenScenes"] == [], s["seenScenes"]' state.json
