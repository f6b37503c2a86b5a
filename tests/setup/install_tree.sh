#!/usr/bin/env bash
# cmake --install into a scratch root: every file where the file-system hierarchy puts it,
# and nothing else.
set -euo pipefail
build=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/root" && find . -type f | sort) >"$work/files.txt"
cat >"$work/expected.txt" <<'LIST'
./usr/bin/vmtool
./usr/games/Velmoranth
./usr/games/setup
./usr/share/doc/velmoranth/changelog.gz
./usr/share/doc/velmoranth/copyright
./usr/share/icons/hicolor/scalable/apps/velmoranth.svg
./usr/share/man/man1/vmtool.1.gz
./usr/share/man/man6/Velmoranth.6.gz
./usr/share/man/man6/setup.6.gz
./usr/share/velmoranth/Velmoranth.html
LIST
diff "$work/expected.txt" "$work/files.txt"
for program in usr/bin/vmtool usr/games/Velmoranth usr/games/setup; do
  test -x "$work/root/$program"
done
"$work/root/usr/games/setup" --version | grep "setup (Velmoranth)" >/dev/null
zcat "$work/root/usr/share/man/man6/setup.6.gz" | grep "unattended" >/dev/null
# The installed installer points the help item at the installed page.
grep -q "Velmoranth" "$work/root/usr/share/velmoranth/Velmoranth.html"
