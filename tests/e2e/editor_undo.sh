# A designer deletes the player in the Scene window and takes it back: Ctrl+Z
# brings it back under its own id, Ctrl+Y deletes it again, and Ctrl+S saves
# the scene as it stands after the last of them. Each run is closed by
# SIGTERM, which writes the dump like Exit.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
ROOT="$SCRATCH/root"
cp -r "$DATA/walk" "$ROOT"
mkdir -p "$ROOT/src" "$ROOT/Assets"
ln -s "$REPO/src/Shaders" "$ROOT/src/Shaders"
cp -r "$REPO/Assets/Font" "$ROOT/Assets/Font"
sed -i 's/Width="[0-9]*" Height="[0-9]*"/Width="1280" Height="720"/' "$ROOT/Config/EngineConfig.xml"
cp "$ROOT/Scenes/Walk.xml" "$SCRATCH/Walk.original.xml"
TITLE=$(window_title "$ROOT")

press() {
    echo "xdotool keydown $1; sleep 0.5; xdotool keyup $1; sleep 1"
}

# The editor camera starts with the world's origin at the Scene image's
# bottom-left corner (192, 522 in the default layout at 1280 by 720), so the
# player (96 by 96 at the origin) shows its top-right quarter there. The
# camera entity (64 by 64) lies there too and is listed first: the click goes
# to (40, 38) in the world, on the player alone.
SELECT_PLAYER='xdotool mousemove 232 484; sleep 0.5; xdotool click 1; sleep 1'

drive_game "$TITLE" 'sleep 3; kill -TERM $game' \
    --root "$ROOT" --editor --dump-scene "$SCRATCH/unedited.xml"
grep -q 'Name="Player"' "$SCRATCH/unedited.xml" || fail "the scene has no player to delete"

drive_game "$TITLE" "
    sleep 3
    $SELECT_PLAYER
    $(press Delete)
    kill -TERM \$game" \
    --root "$ROOT" --editor --dump-scene "$SCRATCH/deleted.xml"
grep -q 'Name="Player"' "$SCRATCH/deleted.xml" && fail "the click and Delete did not delete the player"

# Delete, undo, redo, undo: the player is back, and so is the file saved.
drive_game "$TITLE" "
    sleep 3
    $SELECT_PLAYER
    $(press Delete)
    $(press ctrl+z)
    $(press ctrl+y)
    $(press ctrl+z)
    $(press ctrl+s)
    sleep 1
    kill -TERM \$game" \
    --root "$ROOT" --editor --dump-scene "$SCRATCH/undone.xml"
expect_contains "$SCRATCH/log" "Walk.xml has been saved."
cmp -s "$SCRATCH/unedited.xml" "$SCRATCH/undone.xml" ||
    { diff "$SCRATCH/unedited.xml" "$SCRATCH/undone.xml" | head -20; fail "Ctrl+Z did not bring the player back"; }
cmp -s "$SCRATCH/unedited.xml" "$ROOT/Scenes/Walk.xml" ||
    { diff "$SCRATCH/unedited.xml" "$ROOT/Scenes/Walk.xml" | head -20; fail "the saved scene is not the undone one"; }

# Delete, undo, redo: the player is gone from the world and from the file.
drive_game "$TITLE" "
    sleep 3
    $SELECT_PLAYER
    $(press Delete)
    $(press ctrl+z)
    $(press ctrl+shift+z)
    $(press ctrl+s)
    sleep 1
    kill -TERM \$game" \
    --root "$ROOT" --editor --dump-scene "$SCRATCH/redone.xml"
grep -q 'Name="Player"' "$SCRATCH/redone.xml" && fail "Ctrl+Shift+Z did not delete the player again"
grep -q 'Name="Player"' "$ROOT/Scenes/Walk.xml" && fail "the saved scene still has the player"
grep -q 'Name="Wall"' "$ROOT/Scenes/Walk.xml" || fail "the saved scene lost the other entities"
echo "PASS"
