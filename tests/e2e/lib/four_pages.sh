# A scene of four pages, one message each, built into scene.scr and scene.msg in a folder.
make_four_page_scene() {
  local folder=$1
  cat > "$folder/scene.vms" <<'VMS'
        MSG 0
        MSG 1
        MSG 2
        MSG 3
        EXIT 5
VMS
  printf '@@ 0\n第一页。\n@@ 1\n第二页的文字。\n@@ 2\n第三页。\n@@ 3\n第四页，最后。\n' > "$folder/texts.txt"
  "$vmtool" script asm "$folder/scene.vms" "$folder/scene.scr"
  "$vmtool" msg build "$folder/texts.txt" "$folder/scene.msg"
}
