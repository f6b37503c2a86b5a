#!/usr/bin/env bash
# What a player is shown before the game gives up: each row starts the game headless the way
# its menu entry does (the folders from the records) or with a scene missing, and expects the
# exact standard error, where a headless run records the box it shows, and the exit status.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
medium="$work/medium"
export XDG_DATA_HOME="$work/data"
mkdir -p "$work/install/SaveData" "$work/empty" "$work/packs/SYSTEM"
record() {  # record CONFIG SOURCE: an installation of SOURCE into $work/install
  mkdir -p "$1/Quillmarsh"
  printf '[Install Directory]\nDirectory=Z:%s\n[Source Directory]\nDirectory=Z:%s\n' \
    "${work//\//\\}\\install" "${2//\//\\}" > "$1/Quillmarsh/SETUP.ini"
}
record "$work/installed" "$medium"
record "$work/moved" "$work/gone"
record "$work/emptied" "$work/bare"  # an empty mount point: SYSTEM there, no pictures in it
mkdir -p "$work/bare/SYSTEM"
mkdir -p "$work/unreadable/Quillmarsh/SETUP.ini"
# A scenario pack that holds another member than the one the first scene asks for.
printf 'x' > "$work/packs/OTHER.MSG"
(cd "$work/packs" && "$vmtool" pack create SYSTEM/SC_M.DAT OTHER.MSG >/dev/null)

mend='Velmoranth: 请到游戏CD的资料夹中执行 setup'
again="$mend\nVelmoranth: 重新安装游戏"
# status | config folder | current folder | arguments | standard error
rows=(
  "1|$work/none|$medium||Velmoranth: no installation is recorded, so the game looks in 'NoData' for its pictures: install it with setup in the medium's folder, or start with --source-dir MEDIUM_FOLDER and --install-dir FOLDER\nVelmoranth: 游戏还没有安装\nVelmoranth: \n$mend\nVelmoranth: 安装游戏"
  "1|$work/unreadable|$medium||Velmoranth: the installation record cannot be read ($work/unreadable/Quillmarsh/SETUP.ini is not a regular file): mend or remove it, then install again with setup in the medium's folder\nVelmoranth: 安装记录无法读取或已损坏:\nVelmoranth: $work/unreadable/Quillmarsh/SETUP.ini\nVelmoranth: \nVelmoranth: 请修好或删除这个档案,\nVelmoranth: 再到游戏CD的资料夹中执行 setup\nVelmoranth: 重新安装游戏"
  "1|$work/moved|$work/empty||Velmoranth: the medium's folder $work/gone/SYSTEM does not exist\nVelmoranth: 找不到游戏CD\nVelmoranth: （在 $work/gone/SYSTEM 里找过）\nVelmoranth: \n$again"
  "1|$work/emptied|$medium||Velmoranth: the medium's logo $work/bare/SYSTEM/KORVA.BMP cannot be read\nVelmoranth: 找不到游戏档案 KORVA.BMP\nVelmoranth: （在 $work/bare/SYSTEM 里找过）\nVelmoranth: \n$again"
  "1|$work/installed|$work/empty|--new-game 0|Velmoranth: File Not Found SM000.MSG\nVelmoranth: 找不到游戏档案 SC_M.DAT\nVelmoranth: （在 $work/empty/SYSTEM 里找过）\nVelmoranth: \n$again\nVelmoranth: File Not Found SM000.SCR"
  "1|$work/installed|$work/packs|--new-game 0|Velmoranth: File Not Found SM000.MSG\nVelmoranth: 找不到游戏档案 SM000.MSG\nVelmoranth: （在 $work/packs/SYSTEM/SC_M.DAT 里找过）\nVelmoranth: \n$again\nVelmoranth: File Not Found SM000.SCR"
)
failures=0
for row in "${rows[@]}"; do
  IFS='|' read -r want config folder args expected <<<"$row"
  status=0
  # shellcheck disable=SC2086
  (cd "$folder" && XDG_CONFIG_HOME="$config" "$game" --headless --frames 60 \
    --trace "$work/trace.txt" $args 2>"$work/err.txt") || status=$?
  printf '%b\n' "$expected" > "$work/want.txt"
  if [ "$status" -ne "$want" ] || ! diff -u "$work/want.txt" "$work/err.txt"; then
    echo "row '$config $folder $args': status $status, expected $want"
    failures=$((failures + 1))
  fi
  # The box comes when the fault is first known: a start refused draws nothing of the logo.
  if [ -z "$args" ] && grep -q '^opcg(' "$work/trace.txt"; then
    echo "row '$config $folder': the logo was drawn before the box"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]

# The box is traced once, before the fatal exit it explains; the second miss shows none.
(cd "$work/packs" && XDG_CONFIG_HOME="$work/installed" "$game" --headless --frames 60 \
  --new-game 0 --trace "$work/trace.txt" 2>/dev/null) || true
test "$(grep -c '^notice: ' "$work/trace.txt")" -eq 1
test "$(grep -n -m1 '^notice: ' "$work/trace.txt" | cut -d: -f1)" -lt \
  "$(grep -n -m1 '^fatalExit(0)$' "$work/trace.txt" | cut -d: -f1)"

# Installed and whole, the recorded start plays as before: no box.
(cd "$medium" && XDG_CONFIG_HOME="$work/installed" "$game" --headless --frames 60 \
  --trace "$work/trace.txt" 2>"$work/err.txt")
! grep -q '^notice: ' "$work/trace.txt"
grep -q '^opcg(KORVA.BMP)$' "$work/trace.txt"
