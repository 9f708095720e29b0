# A designer deletes the player in the Scene window and takes it back: Ctrl+Z
# brings it back under its own id, Ctrl+Y deletes it again, and Ctrl+S saves
# the scene as it stands after the last of them. Each run is closed by
# SIGTERM, which writes the dump like Exit.
source "$(dirname "$0")/lib.sh" "$@"

ROOT="$SCRATCH/root"
make_editor_root walk "$ROOT"

# The editor camera starts with the world's origin at the Scene image's
# bottom-left corner (192, 522 in the default layout at 1280 by 720), so the
# player (96 by 96 at the origin, white without its sheet) shows its top-right
# quarter there. The camera entity (64 by 64) lies there too and is listed
# first: the click goes to (40, 38) in the world, on the player alone, and
# outlines it in red just above its top edge. Each key is held until the
# player shows or goes.
SELECT_PLAYER='
    xdotool mousemove 232 484
    sleep 0.3
    xdotool click 1
    wait_until pixel_is 220 475 "255 0 0"'
PLAYER_SHOWN='pixel_is 220 500 "255 255 255"'
PLAYER_GONE='pixel_is 220 500 "128 128 128"'

drive_editor "$ROOT" "" "$SCRATCH/unedited.xml"
grep -q 'Name="Player"' "$SCRATCH/unedited.xml" || fail "the scene has no player to delete"

drive_editor "$ROOT" "
    $SELECT_PLAYER
    hold_until Delete $PLAYER_GONE" \
    "$SCRATCH/deleted.xml"
grep -q 'Name="Player"' "$SCRATCH/deleted.xml" && fail "the click and Delete did not delete the player"

# Delete, undo, redo, undo: the player is back, and so is the file saved.
drive_editor "$ROOT" "
    $SELECT_PLAYER
    hold_until Delete $PLAYER_GONE
    hold_until ctrl+z $PLAYER_SHOWN
    hold_until ctrl+y $PLAYER_GONE
    hold_until ctrl+z $PLAYER_SHOWN
    hold_until ctrl+s logged 1 'Walk.xml has been saved.'" \
    "$SCRATCH/undone.xml"
cmp -s "$SCRATCH/unedited.xml" "$SCRATCH/undone.xml" ||
    { diff "$SCRATCH/unedited.xml" "$SCRATCH/undone.xml" | head -20; fail "Ctrl+Z did not bring the player back"; }
cmp -s "$SCRATCH/unedited.xml" "$ROOT/Scenes/Walk.xml" ||
    { diff "$SCRATCH/unedited.xml" "$ROOT/Scenes/Walk.xml" | head -20; fail "the saved scene is not the undone one"; }

# Delete, undo, redo: the player is gone from the world and from the file.
drive_editor "$ROOT" "
    $SELECT_PLAYER
    hold_until Delete $PLAYER_GONE
    hold_until ctrl+z $PLAYER_SHOWN
    hold_until ctrl+shift+z $PLAYER_GONE
    hold_until ctrl+s logged 1 'Walk.xml has been saved.'" \
    "$SCRATCH/redone.xml"
grep -q 'Name="Player"' "$SCRATCH/redone.xml" && fail "Ctrl+Shift+Z did not delete the player again"
grep -q 'Name="Player"' "$ROOT/Scenes/Walk.xml" && fail "the saved scene still has the player"
grep -q 'Name="Wall"' "$ROOT/Scenes/Walk.xml" || fail "the saved scene lost the other entities"
echo "PASS"
