#!/usr/bin/env bash
# Installs the Debian packages Kelvane builds and tests with. Does nothing, and
# says nothing, when every package is already there. With "web", also what
# the browser build (make web) compiles and is tested with.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libglfw3-dev libglew-dev libimgui-dev libpugixml-dev libspdlog-dev libfmt-dev
  libstb-dev libglm-dev libsdl2-mixer-dev libgtest-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick libgl1-mesa-dri mesa-utils fonts-open-sans fonts-font-awesome
  clang libclang-rt-14-dev bc python3
  lintian desktop-file-utils appstream file fakeroot groff-base
)
if [ "${1:-}" = web ]; then
  packages+=(emscripten node-acorn libfast-float-dev dpkg-dev chromium python3)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
