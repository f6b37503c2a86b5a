#!/usr/bin/env bash
# Runs that go wrong say so: each row runs the game headless in the demo medium's folder and
# expects its exact standard error and exit status.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
cd "$work/medium"
# No installation is recorded unless a row records one.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
inst="--install-dir $work/install"

printf 'WORK 3 = 1\nJMP 5000\n' > bad.vms
"$vmtool" script asm bad.vms mapped.scr --map
"$vmtool" script asm bad.vms plain.scr
cat > wait.vms <<'VMS'
        CMDENT ask
        MENU
ask:    .menu
        .item 1 a "甲"
a:      EXIT 0
VMS
printf 'EXIT 0\n' > ok.vms
printf '@@ 0\nab\xf0\x9f\x98\x80c\n' > emoji.txt
printf '\xff\xfe@\x00@\x00 \x000\x00\n\x00' > wide.txt
printf '0 click\n3 klick\n' > input.txt
jump='script error: jump target at 5010 (offset 5000 from 10) is outside the script (10 bytes)'
menu_wait='the scene was waiting for a menu choice when the 50 frames of --frames ran out (more --frames, --input, --auto or --choose)'
no_install="no installation is recorded, so the game looks in 'NoData' for its pictures: install it with setup in the medium's folder, or start with --source-dir MEDIUM_FOLDER"

# status | arguments | standard error (lines separated by \n)
rows=(
  "1|--source-dir . $inst --run-script bad.vms|Velmoranth: bad.vms:2: $jump (byte 7)"
  "1|--source-dir . $inst --run-script mapped.scr|Velmoranth: bad.vms:2: $jump (byte 7 of mapped.scr)"
  "1|--source-dir . $inst --run-script plain.scr|Velmoranth: plain.scr: byte 7: $jump"
  "1|--source-dir . $inst --input input.txt|Velmoranth: input.txt: line 2: unknown event 'klick'"
  "1|--source-dir . $inst --run-script missing.scr|Velmoranth: missing.scr: cannot open the file"
  "1|--source-dir . $inst --run-script ok.vms --messages emoji.txt|Velmoranth: emoji.txt:2:3: message 0: '😀' (U+1F600) has no GBK form"
  "1|--source-dir . $inst --run-script ok.vms --messages wide.txt|Velmoranth: wide.txt: the file is UTF-16 text; save it as UTF-8"
  "1|--source-dir . $inst --run-script ok.vms --trace nowhere/trace.txt|Velmoranth: nowhere/trace.txt: cannot write the trace file"
  "1|--source-dir . $inst --run-script ok.vms --dump-state nowhere/s.json|Velmoranth: nowhere/s.json: cannot write the state dump"
  "1|--source-dir . $inst --run-script ok.vms --font nowhere/font.ttf|Velmoranth: nowhere/font.ttf: cannot open the font (Couldn't open nowhere/font.ttf)"
  "3|--source-dir . $inst --run-script wait.vms --frames 50|Velmoranth: wait.vms:2: $menu_wait (byte 3)"
  "0|$inst --run-script ok.vms|Velmoranth: $no_install\nVelmoranth: 33 pictures could not be read, the first NoData\\\\Comm0.bmp; looked for under NoData ($work/medium/NoData)"
)
failures=0
for row in "${rows[@]}"; do
  IFS='|' read -r want args expected <<<"$row"
  status=0
  # shellcheck disable=SC2086
  "$game" --headless $args 2>err.txt || status=$?
  printf '%b\n' "$expected" > want.txt
  if [ "$status" -ne "$want" ] || ! diff -u want.txt err.txt; then
    echo "row '$args': status $status, expected $want"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]

# A message text is built in memory into the block vmtool builds from it: the scene's first
# page looks the same either way, and unlike the page of another text.
printf 'MSG 0\nEXIT 0\n' > page.vms
printf '\xef\xbb\xbf@@ 0\r\n「你好。」\r\n' > page.txt
printf '@@ 0\n「再见。」\n' > other.txt
"$vmtool" msg build page.txt page.msg
for messages in page.txt page.msg other.txt; do
  "$game" --headless --source-dir . $inst --run-script page.vms --messages $messages --auto \
    --snap "20:$messages.png"
done
cmp page.txt.png page.msg.png
if cmp -s page.txt.png other.txt.png; then exit 1; fi

# A script error also ends in the trace, with the fatal exit, as before.
status=0
"$game" --headless --source-dir . $inst --run-script bad.vms --trace trace.txt 2>/dev/null || status=$?
[ "$status" -eq 1 ]
grep -q '^script error: jump target at 5010' trace.txt
grep -qx 'fatalExit(0)' trace.txt
