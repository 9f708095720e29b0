# A designer plays the walk level in the editor and stops it: F5 plays,
# the arrow keys move the player meanwhile, F8 stops, and the world is the
# edited one again. Ctrl+S then saves the scene as it stands. Each run is
# closed by SIGTERM, which writes the dump like Exit.
source "$(dirname "$0")/lib.sh" "$@"

ROOT="$SCRATCH/root"
make_editor_root walk "$ROOT"

# The editor as opened, never played.
drive_editor "$ROOT" "" "$SCRATCH/unplayed.xml"

# Played and never stopped: the player has walked away, so the world that
# Stop brings back is not the played one.
drive_editor "$ROOT" "
    hold_until F5 logged 1 'Engine is playing game...'
    xdotool keydown Right
    sleep 3" \
    "$SCRATCH/playing.xml"
cmp -s "$SCRATCH/unplayed.xml" "$SCRATCH/playing.xml" && fail "the game did not move the player"

drive_editor "$ROOT" "
    hold_until F5 logged 1 'Engine is playing game...'
    xdotool keydown Right
    sleep 3
    xdotool keyup Right
    hold_until F8 logged 1 'Game stopped. Back to scene.'
    hold_until ctrl+s logged 1 'Walk.xml has been saved.'" \
    "$SCRATCH/played.xml"

cmp -s "$SCRATCH/unplayed.xml" "$SCRATCH/played.xml" ||
    { diff "$SCRATCH/unplayed.xml" "$SCRATCH/played.xml" | head -20; fail "Stop did not return the edited world"; }
# Saved after Stop: the scene as edited, in list order, which for this scene
# is the dump's id order.
cmp -s "$SCRATCH/unplayed.xml" "$ROOT/Scenes/Walk.xml" ||
    { diff "$SCRATCH/unplayed.xml" "$ROOT/Scenes/Walk.xml" | head -20; fail "Ctrl+S did not save the scene as edited"; }
echo "PASS"
