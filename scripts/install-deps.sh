#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if any is missing.
set -euo pipefail

packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev libsdl2-ttf-dev
  libgtk-3-dev libfontconfig-dev libpng-dev zlib1g-dev liblz4-dev fonts-arphic-uming timgm6mb-soundfont
  googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-apps clang openbox
  desktop-file-utils lintian dpkg-dev file python3 espeak-ng xdg-utils x11-utils graphviz
  libespeak-ng1 espeak-ng-data gettext)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "Missing packages (${missing[*]}) and no root or sudo to install them." >&2
  exit 1
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
  "${missing[@]}"
