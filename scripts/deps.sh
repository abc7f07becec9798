#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need, when missing.
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config binutils
      qt6-base-dev libgl-dev
      libfluidsynth-dev timgm6mb-soundfont fluidsynth
      libsdl2-dev
      fonts-liberation fontconfig
      libgtest-dev libgmock-dev libbenchmark-dev
      clang libclang-rt-14-dev
      xdg-utils
      xvfb xauth libx11-dev libxext-dev libxtst-dev
      pulseaudio pulseaudio-utils)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
