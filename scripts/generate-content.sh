#!/usr/bin/env bash
# Regenerates every generated content file from the sources in content/.
#
#   scripts/generate-content.sh [--out DIR] [--bin DIR]
#
# --out  where the files go (default: the repository root, where the game
#        reads them); the content check generates into a scratch folder and
#        compares.
# --bin  folder holding the built tools (default: build/tools).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
out=$repo
bin=$repo/build/tools
while [ $# -gt 0 ]; do
    case $1 in
        --out) out=$2; shift 2 ;;
        --bin) bin=$2; shift 2 ;;
        *) echo "usage: $0 [--out DIR] [--bin DIR]" >&2; exit 2 ;;
    esac
done
cd "$repo"
"$bin/sprite_sheet" --root "$out" content/sprites/*.txt content/icons/*.txt
"$bin/animation_file" --root "$out" content/animations/*.txt
"$bin/sound" --root "$out" content/sounds/*.txt content/music/*.txt
for level in content/levels/*.txt content/scenes/*.txt content/prefabs/*.txt content/grids/*.txt; do
    "$bin/level_builder" --root "$out" "$level"
done
# Menu scenes are not tile maps: they are written as scene files in
# content/screens and only copied to where the game reads them.
mkdir -p "$out/Scenes"
cp content/screens/*.xml "$out/Scenes/"
