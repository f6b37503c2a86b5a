# Shared by the fuzz corpora and the soak: a save written by the game itself.
# make_save GAME VMTOOL MEDIUM INSTALL: runs a scene from MEDIUM that sets a date and a guide
# and saves to slot 0, answering the save prompt and its notice; the save lands in
# INSTALL/SaveData/QTX00000.
make_save() {
  local game=$1 vmtool=$2 medium=$3 install=$4 scratch
  scratch=$(mktemp -d)
  cat > "$scratch/save.vms" <<'VMS'
; a date, a time, a guide and a flag, then the save screen
        WORK 32 = 8
        WORK 33 = 5
        SETTIME 9 0
        WORK 40 = 2
        FLAG 7 1
        SAVE
        EXIT 0
VMS
  "$vmtool" script asm "$scratch/save.vms" "$scratch/save.scr" >/dev/null
  printf '30 click\n60 click\n' > "$scratch/input.txt"
  mkdir -p "$install/SaveData"
  (cd "$medium" && SDL_AUDIODRIVER=dummy "$game" --headless --frames 120 --source-dir . \
    --install-dir "$install" --run-script "$scratch/save.scr" --input "$scratch/input.txt" \
    >/dev/null)
  rm -rf "$scratch"
  test -s "$install/SaveData/QTX00000"
}
