#!/usr/bin/env bash
# White text on a script menu's highlight band reads over the demo's brightest places: a
# three-item menu is snapped over each, with the items and with blank items of the same
# width, and the highlighted row's text is measured against the band behind it by the WCAG
# contrast formula (at least 4.5:1), first with the top item highlighted, then the middle one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
cd "$work"
printf '@@ 0\n-\n' > texts.txt
"$vmtool" msg build texts.txt scene.msg
# The pointer moves down 40 pixels: the list moves on by one item.
printf '40 move 300 140\n' > input.txt
# Places with pale skies and fronts right behind the band.
places="0 6 41 45"
menu() {  # place, tag, three item texts
  {
    printf '        BG %s\n        CMDENT m\n        MENU\nm:      .menu\n' "$1"
    printf '        .item 1 e0 "%s"\n        .item 1 e1 "%s"\n        .item 1 e2 "%s"\n' "$3" "$4" "$5"
    printf 'e0:     EXIT 1\ne1:     EXIT 2\ne2:     EXIT 3\n'
  } > "$2$1.vms"
  "$vmtool" script asm "$2$1.vms" "$2$1.scr"
  (cd medium && "$game" --headless --run-script "../$2$1.scr" --messages ../scene.msg \
    --input ../input.txt --frames 70 --source-dir . --install-dir ../install \
    --snap "25:../$2$1_top.png" --snap "60:../$2$1_middle.png" 2>/dev/null) || [ $? -eq 3 ]
}
for p in $places; do
  menu "$p" text "学校" "去街上看看" "回家"
  menu "$p" blank "　　" "　　　　　" "　　"
done
python3 - "$here" "$work" $places <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from snapshot import read_png
work, places = sys.argv[2], sys.argv[3:]

def luminance(p):
    def lin(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    return 0.2126 * lin(p[0]) + 0.7152 * lin(p[1]) + 0.0722 * lin(p[2])

# The highlighted row of the list at (232, 32): 32 rows from y 98, text from x 464.
TOP, LEFT = 98, 464
worst = []
for place in places:
    for shot in ("top", "middle"):
        text = read_png(f"{work}/text{place}_{shot}.png")
        plain = read_png(f"{work}/blank{place}_{shot}.png")
        px = lambda rows, x, y: tuple(rows[y][x * 3:x * 3 + 3])
        glyph = [(x, y) for y in range(TOP, TOP + 32) for x in range(LEFT, 640)
                 if px(text, x, y) == (255, 255, 255) and px(plain, x, y) != (255, 255, 255)]
        assert len(glyph) > 200, (place, shot, len(glyph))
        xs = [x for x, _ in glyph]
        band = sorted(luminance(px(plain, x, y))
                      for y in range(TOP, TOP + 32) for x in range(min(xs), max(xs) + 1))
        # All but the brightest twentieth of the band behind the text.
        ratio = 1.05 / (band[len(band) * 95 // 100] + 0.05)
        worst.append((ratio, place, shot))
print("lowest contrast: %.2f:1 (place %s, %s item highlighted)" % min(worst))
assert min(worst)[0] >= 4.5, sorted(worst)[:3]
PY
