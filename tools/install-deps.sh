#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages the build, the tests and `make run` need, and only those missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev libxtst-dev
  xvfb xauth openbox x11-apps x11-utils x11-xkb-utils imagemagick fonts-dejavu-core
  g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix
  wine wine64
  clang libclang-rt-14-dev
  dpkg-dev file mmdebstrap
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
