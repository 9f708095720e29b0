# The crystal caves' stairs and the lava fields' portal show their prompt (the
# Space key and "INTERACT", in the top right corner as the forest's stairs
# do) while the player stands in reach, and nowhere else; one press of the
# real Space key there leaves the level.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
ROOT="$SCRATCH/root"
mkdir -p "$ROOT"
for folder in Config Game Assets MapData src; do ln -s "$REPO/$folder" "$ROOT/$folder"; done
cp -r "$REPO/Scenes" "$ROOT/Scenes"
# The Space key on the prompt's card, at 1280 by 720.
PROMPT_X=1164
PROMPT_Y=96
KEY="201 196 180"

# Puts the scene's player at X Y.
place_player() {  # scene x y
    sed -i "/<EntityID Name=\"Player\"/,/<Position/ s|<Position X=\"[^\"]*\" Y=\"[^\"]*\"|<Position X=\"$2\" Y=\"$3\"|" \
        "$ROOT/Scenes/$1.xml"
}

# Where the player starts, far from the way out, no prompt shows.
for scene in NEWCRYSTALMAP4 FinalLava02; do
    run_virtual --root "$ROOT" --scene "$scene" --frames 30 --fixed-step --seed 1 \
        --screenshot "$SCRATCH/start.png" >"$SCRATCH/log" 2>&1 || { cat "$SCRATCH/log"; fail "$scene"; }
    [ "$("$PROBE" "$SCRATCH/start.png" $PROMPT_X $PROMPT_Y)" != "$KEY" ] ||
        fail "$scene shows the exit prompt at the start"
done

# Stepped onto the stairs from the left, and standing before the portal.
place_player NEWCRYSTALMAP4 940 -846
place_player FinalLava02 -1081 -700
while read -r scene next; do
    drive_game "$(window_title "$REPO")" "
        ( set -e
          wait_until logged 1 'Scene $scene loaded'
          wait_until pixel_is $PROMPT_X $PROMPT_Y '$KEY'
          xdotool keydown space
          sleep 0.2
          xdotool keyup space
          WAIT_SECONDS=10 wait_until logged 1 'Scene $next loaded' )
        acted=\$?
        kill -TERM \$game
        wait \$game || exit
        exit \$acted" \
        --root "$ROOT" --scene "$scene" --seed 1
done <<<"NEWCRYSTALMAP4 Transition
FinalLava02 NewCutsceneEnding1"
echo "PASS"
