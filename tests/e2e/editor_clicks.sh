# A designer at the mouse and keys: clicks the green block found in the Scene
# image by its colour, deletes it with Delete, plays the level (F5; the
# player walks right in the image), stops it (F8) and saves (Ctrl+S). The
# saved scene is the expected one, and the world after Stop is the world of
# the same edits never played. Each run is closed by SIGTERM, which writes
# the dump like Exit.
source "$(dirname "$0")/lib.sh" "$@"

ROOT="$SCRATCH/root"
make_editor_root clicks "$ROOT"
GREEN="0 255 0"
BLUE="0 0 255"
RED="255 0 0"

# The editor opens with nothing selected. Clicking the green block
# outlines it in red, just left of its box; Delete then takes it out of the
# image.
DELETE_GREEN='
    block=$(sprite_box "$SCRATCH/now.png" "'"$GREEN"'")
    read -r left top right bottom <<<"$block"
    click_box "$block"
    wait_until pixel_is $((left - 1)) $(((top + bottom) / 2)) "'"$RED"'"
    hold_until Delete hides "'"$GREEN"'"'

drive_editor "$ROOT" "$DELETE_GREEN" "$SCRATCH/unplayed.xml"
expect_contains "$SCRATCH/unplayed.xml" 'Name="BlackBlock"'
grep -q 'Name="GreenBlock"' "$SCRATCH/unplayed.xml" && fail "Delete left the green block"

drive_editor "$ROOT" "
    $DELETE_GREEN
    hold_until F5 logged 1 'Engine is playing game...'
    shoot \"\$SCRATCH/now.png\"
    player=\$(sprite_box \"\$SCRATCH/now.png\" \"$BLUE\")
    hold_until Right moved \"$BLUE\" \"\$player\"
    hold_until F8 logged 1 'Game stopped. Back to scene.'
    hold_until ctrl+s logged 1 'Clicks.xml has been saved.'" \
    "$SCRATCH/played.xml"

cmp -s "$SCRATCH/unplayed.xml" "$SCRATCH/played.xml" ||
    { diff "$SCRATCH/unplayed.xml" "$SCRATCH/played.xml" | head -20; fail "Stop did not return the edited world"; }
cmp -s "$DATA/reference/clicks_saved.xml" "$ROOT/Scenes/Clicks.xml" ||
    { diff "$DATA/reference/clicks_saved.xml" "$ROOT/Scenes/Clicks.xml" | head -20; fail "Ctrl+S did not save the edited scene"; }
echo "PASS"
