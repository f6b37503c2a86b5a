#!/usr/bin/env bash
# cpack -G DEB: the package holds the installed tree, depends on the libraries its programs
# link (as dpkg-shlibdeps finds them) and passes lintian without errors.
set -euo pipefail
build=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log"
deb=$(ls "$work"/velmoranth_*.deb)
dpkg-deb -f "$deb" Depends >"$work/depends.txt"
for library in libgtk-3-0 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libpng16-16 \
  libc6 fonts-arphic-uming; do
  grep -q "$library" "$work/depends.txt" || { cat "$work/depends.txt"; exit 1; }
done
dpkg-deb -c "$deb" >"$work/contents.txt"
grep -q '\./usr/games/setup$' "$work/contents.txt"
grep -q '\./usr/share/velmoranth/Velmoranth.html$' "$work/contents.txt"
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 ||
  { cat "$work/lintian.txt"; exit 1; }
