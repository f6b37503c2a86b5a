# A voiced two-page message, then a menu of three places whose choice is WORK 20 and the
# scene's result: scene.msg and scene.scr in the current folder.
build_menu_scene() {
  cat > texts.txt <<'TXT'
@@ 0
@P(A,001)「早上好，你醒了吗？」
今天去哪里？
TXT
  cat > scene.vms <<'VMS'
        MSG 0
        CMDENT plans
        MENU
plans:  .menu
        .item 1 school "学校"
        .item 1 town   "去街上看看"
        .item 1 home   "回家"
school: WORK 20 = 1
        EXIT 1
town:   WORK 20 = 2
        EXIT 2
home:   WORK 20 = 3
        EXIT 3
VMS
  "$vmtool" msg build texts.txt scene.msg
  "$vmtool" script asm scene.vms scene.scr
}
