#!/usr/bin/env bash
# Screenshots every scene of the game, in the order the game script lists
# them, and each level at its start, middle and exit, onto one PNG.
#
#   scripts/contact-sheet.sh [--out FILE] [--bin DIR] [--frames N]
#
# --out     the sheet (default: contact-sheet.png in the current folder)
# --bin     the build folder holding kelvane and tools/contact_sheet (default: build)
# --frames  frames each scene runs before its screenshot (default: 120, two
#           seconds, past the fades in)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
out=$PWD/contact-sheet.png
bin=$repo/build
frames=120
while [ $# -gt 0 ]; do
    case $1 in
        --out) out=$(realpath -m "$2"); shift 2 ;;
        --bin) bin=$(realpath "$2"); shift 2 ;;
        --frames) frames=$2; shift 2 ;;
        *) echo "usage: $0 [--out FILE] [--bin DIR] [--frames N]" >&2; exit 2 ;;
    esac
done

# Where a level's player stands for its middle and exit pictures: a point on
# the clear path (the dungeon's is the doorway of the room of four), and one a
# few steps short of the exit trigger (for the crystal caves and the lava
# fields, the shortcut key's point beside the exit). The start is where the scene puts the player.
level_points() {
    case $1 in
        FORESTSTAGE) echo "middle 80 -110 exit 528 210" ;;
        DUNGEONSTAGE) echo "middle -219 280 exit 352 440" ;;
        NEWCRYSTALMAP4) echo "middle 832 -214 exit 928 -846" ;;
        FinalLava02) echo "middle -215 47 exit -1049 -723" ;;
    esac
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of the data (and the shaders under src) with its own scenes, so a level can be shot with the
# player moved without touching the repository's files.
mkdir -p "$work/root"
for folder in Assets Config Game MapData src; do ln -s "$repo/$folder" "$work/root/$folder"; done
cp -r "$repo/Scenes" "$work/root/Scenes"

shoot() {  # NAME PNG
    xvfb-run -a -s "-screen 0 1280x720x24" "$bin/kelvane" --root "$work/root" --game \
        --scene "$1" --frames "$frames" --fixed-step --seed 1 --screenshot "$2" \
        >"$work/log" 2>&1 || { echo "$1: the game failed:" >&2; cat "$work/log" >&2; exit 1; }
}

# Moves the scene's player to X Y: the first position after the player's name.
place_player() {  # NAME X Y
    sed -i "/<EntityID Name=\"Player\"/,/<Position/ s|<Position X=\"[^\"]*\" Y=\"[^\"]*\"|<Position X=\"$2\" Y=\"$3\"|" \
        "$work/root/Scenes/$1.xml"
}

tiles=()
scenes=$(sed -n 's/.*<ScriptIndex[0-9]* Name="\([^"]*\)".*/\1/p' "$repo/Game/GameScript.xml")
for scene in $scenes; do
    [ -f "$repo/Scenes/$scene.xml" ] || { echo "$scene: no scene file, left out" >&2; continue; }
    shoot "$scene" "$work/$scene.png"
    points=$(level_points "$scene")
    if [ -z "$points" ]; then
        tiles+=("$scene=$work/$scene.png")
        continue
    fi
    tiles+=("$scene start=$work/$scene.png")
    set -- $points
    while [ $# -ge 3 ]; do
        cp "$repo/Scenes/$scene.xml" "$work/root/Scenes/$scene.xml"
        place_player "$scene" "$2" "$3"
        shoot "$scene" "$work/$scene-$1.png"
        tiles+=("$scene $1=$work/$scene-$1.png")
        shift 3
    done
    cp "$repo/Scenes/$scene.xml" "$work/root/Scenes/$scene.xml"
done
"$bin/tools/contact_sheet" --out "$out" --columns 4 "${tiles[@]}"
echo "$out"
