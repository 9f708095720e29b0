# Every level's way out leads on, with the player's health carried along:
# from beside the dungeon's stairs, walking onto them goes down to the
# crystal caves; there the N shortcut lands beside the stairs, and standing
# on them Space goes (through the transition) to the lava fields; there the
# shortcut lands before the portal, and Space goes home into the ending.
source "$(dirname "$0")/lib.sh" "$@"
source "$(dirname "$0")/recording.bash"

REPO=$(cd "$DATA/../.." && pwd)
ROOT="$SCRATCH/root"
mkdir -p "$ROOT"
for folder in Config Game Assets MapData; do ln -s "$REPO/$folder" "$ROOT/$folder"; done
cp -r "$REPO/Scenes" "$ROOT/Scenes"
# The player starts in the golem's arena, two cells below the stairs.
awk '/<Entity1>/ { player = 1 }
     player && /<Position / && !moved { sub(/X="[^"]*" Y="[^"]*"/, "X=\"336\" Y=\"434\""); moved = 1 }
     { print }' "$REPO/Scenes/DUNGEONSTAGE.xml" >"$ROOT/Scenes/DUNGEONSTAGE.xml"

recording exits PlayerMoveUp:50 wait:30 \
    PlayerActivateShortcut:1 wait:10 PlayerMoveRight:20 PlayerMoveUp:24 wait:10 \
    StaircaseLevelTransition:1 wait:40 \
    PlayerActivateShortcut:1 wait:10 PlayerMoveUp:10 wait:10 \
    StaircaseLevelTransition:1 wait:30 >"$SCRATCH/exits.xml"

# The scene and the player's health once the replay has run FRAMES frames.
stage() {  # frames
    "$KELVANE" --headless --root "$ROOT" --scene DUNGEONSTAGE --frames "$1" --fixed-step \
        --playback "$SCRATCH/exits.xml" --dump-scene "$SCRATCH/at$1.xml" >"$SCRATCH/log" 2>&1 ||
        { cat "$SCRATCH/log"; fail "the replay stopped before frame $1"; }
    local scene health
    scene=$(sed -n '2s/^<\([A-Za-z0-9]*\)>$/\1/p' "$SCRATCH/at$1.xml")
    health=$(sed -n '/<Entity1>/,/<\/Entity1>/p' "$SCRATCH/at$1.xml" |
        sed -n 's/.*<Health Value="\([^"]*\)".*/\1/p' | head -n 1)
    echo "$scene ${health:-none}"
}

for expected in "60 NEWCRYSTALMAP4 100" "200 FinalLava02 100" "280 NewCutsceneEnding1 none"; do
    read -r frames scene health <<<"$expected"
    seen=$(stage "$frames")
    [ "$seen" = "$scene $health" ] ||
        fail "after $frames frames: expected $scene with the player's health $health, saw $seen"
done
echo "PASS"
