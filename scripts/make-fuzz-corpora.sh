#!/usr/bin/env bash
# Writes the seed inputs of every fuzz target to tests/fuzz/corpus/TARGET/ from the demo
# medium with the test town built into it: a few small files each. Inputs found by fuzzing
# are kept beside the seeds; this script replaces only the files named seed-*.
# Usage: scripts/make-fuzz-corpora.sh [BUILD_DIR]   (the folder holding vmtool and Velmoranth)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
vmtool=$build/vmtool game=$build/Velmoranth
corpus=$root/tests/fuzz/corpus
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$root/scripts/lib/make_save.sh"

"$vmtool" medium "$work/medium" >/dev/null
"$vmtool" scenario build "$root/content/town" "$work/medium" >/dev/null
m=$work/medium

# seed TARGET NAME: standard input becomes the seed NAME of TARGET.
seed() { mkdir -p "$corpus/$1" && cat > "$corpus/$1/seed-$2"; }
member() { "$vmtool" pack extract "$m/SYSTEM/$1" "$2" -o "$work/$2" >/dev/null && cat "$work/$2"; }
for dir in "$corpus"/*/; do [ -d "$dir" ] && rm -f "$dir"seed-*; done

# Pictures: a small marker, a message-window part and the installer's title.
for f in Comm12.bmp Mes0.bmp wakumask.bmp; do seed bmp "$f" < "$m/$f"; done
seed title_picture title.bmp < "$m/title.bmp"
seed title_picture wakumask.bmp < "$m/wakumask.bmp"
# PNGs as vmtool picture export writes them: a keyed icon (with alpha) and an opaque tile.
"$vmtool" picture export "$m/SYSTEM/ch0_icn0.bmp" "$work/icon.png"
"$vmtool" picture export "$m/Comm12.bmp" "$work/tile.png"
for f in icon.png tile.png; do seed png "$f" < "$work/$f"; done

# Packs, their members and the prs streams inside them.
for p in SC_M.DAT SCHEDULE.DAT SC_B.DAT; do seed pack_lookup "$p" < "$m/SYSTEM/$p"; done
member SC_HIJKL.DAT SH000.MSG | seed getmsg SH000.MSG
member SC_HIJKL.DAT SK000.MSG | seed getmsg SK000.MSG
member SC_A.DAT SA000A.MSG | seed getmsg SA000A.MSG
for name in SH000.SCR SI000.SCR SK000.SCR; do
  member SC_HIJKL.DAT "$name" | seed script "$name"
  member SC_HIJKL.DAT "$name" | seed script_list "$name"
  member SC_HIJKL.DAT "$name" | seed script_asm "$name"
done
member SC_A.DAT SA003D.SCR | seed script SA003D.SCR
member SC_A.DAT SA003D.SCR | seed script_list SA003D.SCR
for name in SH000.MSG SI000.SCR; do
  # The first byte asks for the whole destination.
  "$vmtool" prs compress "$work/$name" "$work/$name.prs" >/dev/null
  { printf '\377'; cat "$work/$name.prs"; } | seed unpress "$name"
  { printf '\010'; cat "$work/$name.prs"; } | seed unpress "$name-short"
done

# Schedules, as bytes and as the text of a scenario folder.
member SCHEDULE.DAT DAY05.SCH | seed schedule DAY05.SCH
member SCHEDULE.DAT DAY06.SCH | seed schedule DAY06.SCH
{ cd "$root/content/town" && for f in $(find . -type f | sort); do
    echo "%% ${f#./}"; cat "$f"; done; } | seed scenario_source town
{ cd "$root/content/town" && for f in scenes/SM000.vms scenes/SM000.txt schedules/DAY05.txt; do
    echo "%% $f"; cat "$f"; done; } | seed scenario_source opening-only

# Message texts: the town's messages in GBK, the first byte choosing the starting mode.
"$vmtool" msg dump "$work/SH000.MSG" | python3 -c '
import sys
texts, text = [], None
for line in sys.stdin.read().splitlines():
    if line.startswith("@@ "):
        text = []; texts.append(text)
    elif text is not None:
        text.append(line)
out = sys.argv[1]
for i, t in enumerate(texts[:3]):
    open(f"{out}-{i}", "wb").write(bytes([i & 1]) + "\r\n".join(t).encode("gbk"))
' "$work/text"
for f in "$work"/text-*; do seed message_text "$(basename "$f")" < "$f"; done
printf '\000%s' '第一页@PAD()第二页@CLS()完' | python3 -c 'import sys; sys.stdout.buffer.write(sys.stdin.read().encode("gbk"))' | seed message_text markers
for marker in 'WaitPad()' 'P(A,001)' 'E(3)' 'Scroll(1,2,3)' 'CLS()'; do
  printf '%s' "$marker" | seed message_marker "${marker%%(*}"
done

# A save written by the game itself, alone and in a folder with other files.
make_save "$game" "$vmtool" "$m" "$work/install"
save=$work/install/SaveData/QTX00000
seed save QTX00000 < "$save"
head -c 600 "$save" | seed save QTX00000-cut
# save_folder: per file, a byte picking its name, its length in two bytes, its bytes.
python3 - "$save" <<'PY' > "$work/folder"
import struct, sys
save = open(sys.argv[1], "rb").read()
out = sys.stdout.buffer
for pick, data in ((0, save), (2, save[:700]), (6, save), (5, b"half")):
    out.write(bytes([pick]) + struct.pack("<H", len(data)) + data)
PY
seed save_folder three-slots < "$work/folder"

# Text inputs: the profile store's lines, Windows paths, Program Manager commands.
printf '\003Foo\003Bar\003baz[Velmoranth]\r\nInstall Directory=C:\\GAME\r\nDirectory=D:\\\r\n' |
  seed ini profile
printf '\000\000\000[drives]\nC=/srv/c\nD=/media/cdrom\n' | seed ini drives
for p in 'C:\GAME\SYSTEM\TITLEX.BMP' '..\SAVEDATA\.\QTX00001' 'D:SYSTEM' '\\server\share\x'; do
  printf '%s' "$p" | seed windows_path "$(printf '%s' "$p" | tr -c 'A-Za-z0-9' _)"
done
# The game's command line, one argument a line: start points kept and refused.
printf '%s\n' --new-game 3 --day 8 --hour 20:30 --place 45 --set 'W1=11,F300=1' | head -c -1 |
  seed command_line start-point
printf '%s\n' --run-script a.vms --load-slot 2 --set W63=-32768 --watch --show-state |
  head -c -1 | seed command_line scene-on-slot
printf '%s\n' --watch story --hour 7 --set 'F511=1,w0=32767' | head -c -1 |
  seed command_line watched-folder
printf '%s\n' --new-game --hour 8: --set 'W64=1' | head -c -1 | seed command_line refused
python3 - "$corpus/progman" <<'PY'
import os, sys
out = sys.argv[1]
group = "Brennholt Zezudereror"
help = "在线帮助".encode("gbk")
install = (f"[CreateGroup({group})][ShowGroup({group},1)]\n[ReplaceItem(Lumenbrookvale)]\n"
           '[AddItem("D:\\Velmoranth.exe",Lumenbrookvale)]\n').encode("gbk")
install += b"[ReplaceItem(" + help + b")]\n[AddItem(\"D:\\Velmoranth.hlp\"," + help + b")]\n"
os.makedirs(out, exist_ok=True)
open(os.path.join(out, "seed-install"), "wb").write(install)
open(os.path.join(out, "seed-remove"), "wb").write(
    f"[CreateGroup({group})]\n[DeleteItem(UnInstall)]\n[DeleteGroup({group})]".encode())
PY
# Translations: the town's template, the welcome scene's English sample, and entries that are
# fuzzy, obsolete, plural, continued over lines, malformed, or full of markers.
"$vmtool" text pot "$root/content/town" | seed po town.pot
seed po welcome.en.po < "$root/content/demo/welcome.en.po"
seed po entries.po <<'PO'
#, fuzzy
msgctxt "SM000 message 0 page 2"
msgid ""
"@E(3)今天的天气"
"很好。"
msgstr ""
"@E(3)The weather is fine today, and the \"sun\" is out.\n"
"New page ~"

#~ msgid "old"
#~ msgstr "alt"

msgctxt "x"
msgid "a\tb\\c"
msgstr[0] "one"
msgid_plural "as"
msgstr[1] "two"

msgctxt "places * look"
msgid "{look} @P(A,12) abcdefghijklmnopqrstuvwxyz0123456789 @@ \\x41"
msgstr "{look} @P(A,12) abcdefghijklmnopqrstuvwxyz0123456789abc a b c d e f g h i j k l m @E(1"
PO
printf 'msgid "unterminated\nmsgstr "\n' | seed po unterminated.po
for dir in "$corpus"/*/; do printf '%-18s %s files\n' "$(basename "$dir")" "$(ls "$dir" | wc -l)"; done
