# A designer's files in the editor, on a copy of the shipped forest. Typing a
# name in the Hierarchy's Save Scene field and pressing Save makes a new
# scene with its map, the open one from then on (the title says so), and
# File > Open Recent opens it again in the next run. An edit puts a star in
# the title; File > Exit then asks first: Escape stays, Enter saves and
# exits. A save that fails shows its cause in red in the Console Log.
source "$(dirname "$0")/lib.sh" "$@"

ROOT="$SCRATCH/root"
make_shipped_root "$ROOT"
RECENT="$XDG_CONFIG_HOME/kelvane/recent-scenes.xml"

title_is() {  # text: the window's title
    [ "$(xdotool getwindowname "$window")" = "$1" ]
}
running() {
    kill -0 "$game" 2>/dev/null
}
declare -f title_is running >>"$SCRATCH/actions.sh"
# The forest fills the Scene image: the title shows the editor is up.
EDITOR_READY="wait_until title_is 'FORESTSTAGE - Kelvane'; sleep 1"

# The default layout at 1280 by 720: the Save Scene field and its button,
# the File menu and its items.
NAME_FIELD="xdotool mousemove 70 126 click 1"
SAVE_BUTTON="xdotool mousemove 157 126 click 1"
FILE_MENU="xdotool mousemove 20 10 click 1; sleep 0.5"
EXIT_ITEM="xdotool mousemove 22 106 click 1"

drive_editor "$ROOT" "
    $NAME_FIELD
    sleep 0.3
    xdotool type --delay 60 ForestCopy
    $SAVE_BUTTON
    wait_until logged 1 'ForestCopy.xml has been saved.'
    wait_until title_is 'ForestCopy - Kelvane'" \
    "$SCRATCH/copy.xml" --scene FORESTSTAGE
[ -f "$ROOT/Scenes/ForestCopy.xml" ] || fail "Save As wrote no scene"
[ -f "$ROOT/MapData/ForestCopy.xml" ] || fail "Save As left the map behind"
expect_contains "$SCRATCH/copy.xml" "<ForestCopy>"
expect_contains "$RECENT" 'Name="ForestCopy"'

# Open Recent's first item, in the menu's sub-menu, opens the copy with its
# map. (Not being in the game script, it opens without the pause menu.)
drive_editor "$ROOT" "
    $FILE_MENU
    xdotool mousemove 60 70
    sleep 0.8
    xdotool mousemove 120 70 mousemove 200 70 click 1
    wait_until logged 1 'ForestCopy.xml has been loaded into the Editor Scene.'
    wait_until title_is 'ForestCopy - Kelvane'" \
    "$SCRATCH/reopened.xml" --scene FORESTSTAGE
tiles() {  # dump: how many walls and floors it holds
    grep -cE 'Type Value="(Wall|Floor)"' "$1"
}
[ "$(tiles "$SCRATCH/reopened.xml")" -gt 1000 ] &&
    [ "$(tiles "$SCRATCH/reopened.xml")" = "$(tiles "$SCRATCH/copy.xml")" ] ||
    fail "the copy opened from Open Recent lacks the forest's map"

# Clicking the sign and deleting it is an unsaved edit. Exit asks; Escape
# keeps the editor and the edit; Enter saves and exits.
expect_contains "$ROOT/Scenes/FORESTSTAGE.xml" 'Name="Sign"'
drive_editor "$ROOT" "
    xdotool mousemove 688 283 click 1
    sleep 0.5
    hold_until Delete title_is 'FORESTSTAGE* - Kelvane'
    $FILE_MENU
    $EXIT_ITEM
    sleep 1
    xdotool key Escape
    sleep 1
    running
    title_is 'FORESTSTAGE* - Kelvane'
    $FILE_MENU
    $EXIT_ITEM
    sleep 1
    hold_until Return logged 1 'FORESTSTAGE.xml has been saved.'
    wait_until logged 1 'Exiting application...'" \
    "$SCRATCH/exited.xml" --scene FORESTSTAGE
grep -q 'Name="Sign"' "$ROOT/Scenes/FORESTSTAGE.xml" &&
    fail "Save in the Exit question did not save the edit"

# A folder where the file goes: Save As asks before it replaces it, the
# save fails, and the console shows why in the error colour.
mkdir "$ROOT/Scenes/Blocked.xml"
drive_editor "$ROOT" "
    $NAME_FIELD
    sleep 0.3
    xdotool type --delay 60 Blocked
    $SAVE_BUTTON
    sleep 1
    hold_until Return logged 1 'Blocked.xml could not be saved.'
    sleep 1
    shoot \"\$SCRATCH/failed.png\"" \
    "$SCRATCH/failed.xml" --scene FORESTSTAGE
expect_contains "$SCRATCH/log" "Is a directory"
"$PROBE" "$SCRATCH/failed.png" 217 26 26 512 575 960 720 >/dev/null ||
    fail "the Console Log shows no line in the error colour"
echo "PASS"
