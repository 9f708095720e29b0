# A designer plays the walk level in the editor and stops it: F5 plays,
# the arrow keys move the player meanwhile, F8 stops, and the world is the
# edited one again. Ctrl+S then saves the scene as it stands. Each run is
# closed by SIGTERM, which writes the dump like Exit.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
ROOT="$SCRATCH/root"
cp -r "$DATA/walk" "$ROOT"
mkdir -p "$ROOT/src" "$ROOT/Assets"
ln -s "$REPO/src/Shaders" "$ROOT/src/Shaders"
cp -r "$REPO/Assets/Font" "$ROOT/Assets/Font"
sed -i 's/Width="[0-9]*" Height="[0-9]*"/Width="1280" Height="720"/' "$ROOT/Config/EngineConfig.xml"
TITLE=$(window_title "$ROOT")

# A key held for half a second: a tap shorter than a frame is missed, and an
# editor frame under the software renderer is long.
press() {
    echo "xdotool keydown $1; sleep 0.5; xdotool keyup $1"
}

# The editor as opened, never played.
drive_game "$TITLE" 'sleep 3; kill -TERM $game' \
    --root "$ROOT" --editor --dump-scene "$SCRATCH/unplayed.xml"

# Played and never stopped: the player has walked away, so the world that
# Stop brings back is not the played one.
drive_game "$TITLE" "
    sleep 3
    $(press F5)
    sleep 1
    xdotool keydown Right
    sleep 3
    kill -TERM \$game" \
    --root "$ROOT" --editor --dump-scene "$SCRATCH/playing.xml"
expect_contains "$SCRATCH/log" "Engine is playing game..."
cmp -s "$SCRATCH/unplayed.xml" "$SCRATCH/playing.xml" && fail "the game did not move the player"

drive_game "$TITLE" "
    sleep 3
    $(press F5)
    sleep 1
    xdotool keydown Right
    sleep 3
    xdotool keyup Right
    $(press F8)
    sleep 2
    $(press ctrl+s)
    sleep 2
    kill -TERM \$game" \
    --root "$ROOT" --editor --dump-scene "$SCRATCH/played.xml"
expect_contains "$SCRATCH/log" "Engine is playing game..."
expect_contains "$SCRATCH/log" "Game stopped. Back to scene."
expect_contains "$SCRATCH/log" "Walk.xml has been saved."

cmp -s "$SCRATCH/unplayed.xml" "$SCRATCH/played.xml" ||
    { diff "$SCRATCH/unplayed.xml" "$SCRATCH/played.xml" | head -20; fail "Stop did not return the edited world"; }
# Saved after Stop: the scene as edited, in list order, which for this scene
# is the dump's id order.
cmp -s "$SCRATCH/unplayed.xml" "$ROOT/Scenes/Walk.xml" ||
    { diff "$SCRATCH/unplayed.xml" "$ROOT/Scenes/Walk.xml" | head -20; fail "Ctrl+S did not save the scene as edited"; }
echo "PASS"
