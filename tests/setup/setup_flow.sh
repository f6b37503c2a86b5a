#!/usr/bin/env bash
# The installer end to end: an unattended install from the demo medium, the game started the
# way its menu entry starts it (reading the recorded folders), then an uninstall that keeps
# the saves; and the installer's refusals with their exit status.
set -euo pipefail
setup=$1 game=$2 vmtool=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work"
chmod 700 "$work"
unset DISPLAY WAYLAND_DISPLAY
. "$(dirname "$0")/../e2e/lib/scene_medium.sh"
medium_into VM_DEMO_MEDIUM "$work/medium"
apps="$XDG_DATA_HOME/applications"
drive_c="$XDG_DATA_HOME/velmoranth/drive_c"

# Started elsewhere than the medium, the installer refuses and records nothing.
(cd "$work" && ! "$setup" --unattended 2>"$work/err.txt")
grep -q "请不要独立执行该文件进行安装!" "$work/err.txt"
test ! -e "$XDG_CONFIG_HOME/Quillmarsh/SETUP.ini"

cd "$work/medium"
(! "$setup" --unattended 'C:Games' 2>"$work/err.txt")
grep -q "ディレクトリ指定はルートディレクトリ" "$work/err.txt"
test ! -e "$XDG_CONFIG_HOME/Quillmarsh/SETUP.ini"
(! "$setup" --bogus 2>"$work/err.txt")
grep -q "unknown option '--bogus'" "$work/err.txt"

"$setup" --unattended 'C:\Games\Velmoranth'
test -d "$drive_c/Games/Velmoranth/SaveData"
grep -qx 'Directory=C:\\Games\\Velmoranth' "$XDG_CONFIG_HOME/Quillmarsh/SETUP.ini"
desktop-file-validate "$apps"/*.desktop
entry="$apps/brennholt-zezudereror-lumenbrookvale.desktop"
grep -qx "Path=$work/medium" "$entry"
# A second unattended run leaves the installation as it is.
"$setup" --unattended 'C:\Elsewhere' 2>"$work/err.txt"
grep -q "已经安装完成" "$work/err.txt"
test ! -e "$drive_c/Elsewhere"

# The menu entry's command in its folder: the game finds the medium through the records and
# shows what it shows when given the folders on its command line.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
test "$exec_line" = "$game"
(cd "$work/medium" && "$exec_line" --headless --frames 200 --snap 199:"$work/recorded.png")
(cd "$work/medium" && "$game" --headless --frames 200 --snap 199:"$work/given.png" \
  --source-dir "$work/medium" --install-dir "$drive_c/Games/Velmoranth")
cmp "$work/recorded.png" "$work/given.png"
# Without the records the game plays nothing: its box says to install with setup first.
(cd "$work/medium" && ! XDG_CONFIG_HOME="$work/nowhere" "$game" --headless --frames 200 \
  --snap 199:"$work/unrecorded.png" 2>"$work/err.txt")
grep -qx "Velmoranth: 游戏还没有安装" "$work/err.txt"
grep -qx "Velmoranth: 请到游戏CD的资料夹中执行 setup" "$work/err.txt"
test ! -e "$work/unrecorded.png"

echo save >"$drive_c/Games/Velmoranth/SaveData/SAVE01.DAT"
"$setup" --uninstall 2>"$work/err.txt"
test -s "$drive_c/Games/Velmoranth/SaveData/SAVE01.DAT"
test ! -e "$XDG_CONFIG_HOME/Quillmarsh/SETUP.ini"
test -z "$(ls -A "$apps")"
test ! -e "$XDG_CONFIG_HOME/menus/applications-merged/brennholt-zezudereror.menu"
