#!/usr/bin/env bash
# Builds the game for a browser into FOLDER (index.html, kelvane.js,
# kelvane.wasm and the packed data): the engine's sources through Debian's
# emcc, pugixml from Debian's source package fetched into FOLDER/sources.
#   web/build.sh [FOLDER] [JOBS]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-build-web}
jobs=${2:-$(nproc)}
mkdir -p "$out"
out=$(cd "$out" && pwd)

"$root/web/fetch-sources.sh" "$out/sources" pugixml
# Debian's emcc runs its JavaScript steps on Debian's node modules.
export NODE_PATH=/usr/share/nodejs
if [ ! -f "$out/obj/build.ninja" ]; then
  emcmake cmake -S "$root/web" -B "$out/obj" -G Ninja -DKELVANE_WEB_SOURCES_DIR="$out/sources" \
    -DKELVANE_WEB_OUTPUT_DIR="$out" >/dev/null
fi
cmake --build "$out/obj" -j "$jobs"
