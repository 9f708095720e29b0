# The Hierarchy at level scale, its Delete Entity question, and the keys
# while the game plays. On a copy
# of the shipped forest the map's 3,000 tiles sit under one Map row: closed,
# the list is a short scroll; opened, a long one; and the filter finds tiles
# by id. In play, the arrow keys and Space belong to the game: they no
# longer walk to the Add Entity button and press it.
source "$(dirname "$0")/lib.sh" "$@"

ROOT="$SCRATCH/root"
make_shipped_root "$ROOT"
WALK="$SCRATCH/walk"
make_editor_root walk "$WALK"

title_is() {  # text: the window's title
    [ "$(xdotool getwindowname "$window")" = "$1" ]
}
declare -f title_is >>"$SCRATCH/actions.sh"

# The height of the Hierarchy's scroll bar thumb (Wooden's colour) in a
# screenshot at 1280 by 720; nothing when the list needs no scroll bar.
thumb_height() {  # file
    local box
    box=$("$PROBE" "$1" 154 134 109 178 40 190 520) || return 0
    read -r _ top _ bottom _ <<<"$box"
    echo $((bottom - top + 1))
}
# How many dark (text) pixels the Hierarchy's list shows.
list_ink() {  # file
    convert "$1" -crop 175x280+0+240 -colorspace Gray -threshold 50% \
        -format "%[fx:round((1-mean)*w*h)]" info:
}

EDITOR_READY="wait_until title_is 'FORESTSTAGE - Kelvane'; sleep 1"
drive_editor "$ROOT" "
    shoot \"\$SCRATCH/closed.png\"
    xdotool mousemove 90 400
    for _ in \$(seq 15); do xdotool click 5; sleep 0.1; done
    sleep 1
    xdotool mousemove 70 487 click 1
    sleep 1
    shoot \"\$SCRATCH/open.png\"
    xdotool mousemove 90 400
    for _ in \$(seq 30); do xdotool click 4; sleep 0.05; done
    sleep 1
    xdotool mousemove 70 204 click 1
    sleep 0.3
    xdotool type --delay 80 zzzz
    sleep 1
    shoot \"\$SCRATCH/nothing.png\"
    xdotool keydown ctrl+a; sleep 0.3; xdotool keyup ctrl+a
    xdotool type --delay 80 153
    sleep 1
    shoot \"\$SCRATCH/found.png\"" \
    "$SCRATCH/forest.xml" --scene FORESTSTAGE
closed=$(thumb_height "$SCRATCH/closed.png")
open=$(thumb_height "$SCRATCH/open.png")
[ "${closed:-0}" -ge 100 ] || fail "with the Map row closed the scroll bar thumb is ${closed:-absent}"
[ -n "$open" ] && [ "$open" -le 30 ] || fail "opening the Map row leaves a thumb of ${open:-nothing}"
# "153" finds Entity 153, 1530 to 1539 and more by id; "zzzz" finds none.
[ "$(list_ink "$SCRATCH/found.png")" -gt $(($(list_ink "$SCRATCH/nothing.png") + 1000)) ] ||
    fail "the filter does not find entities by id"

# After a click on the Player row, Down Down Space would walk the editor's
# keyboard focus to Add Entity and open its list over the Hierarchy.
EDITOR_READY=wait_for_scene_image
drive_editor "$WALK" "
    xdotool mousemove 60 261 click 1
    sleep 0.5
    xdotool mousemove 100 450
    hold_until F5 logged 1 'Engine is playing game...'
    sleep 0.5
    shoot \"\$SCRATCH/before.png\"
    for key in Down Down space; do xdotool keydown \$key; sleep 0.25; xdotool keyup \$key; sleep 0.4; done
    sleep 1
    shoot \"\$SCRATCH/after.png\"" \
    "$SCRATCH/walk.xml"
for shot in before after; do
    convert "$SCRATCH/$shot.png" -crop 190x210+0+310 "$SCRATCH/$shot-list.png"
done
[ "$(compare -metric AE "$SCRATCH/before-list.png" "$SCRATCH/after-list.png" null: 2>&1)" = 0 ] ||
    fail "the keys of the game changed the Hierarchy while it played"
# Delete Entity, then the wall in its list: the editor asks first. Escape
# keeps the wall; Enter deletes it.
CHOOSE_WALL='
    xdotool mousemove 128 300 click 1
    sleep 0.8
    xdotool mousemove 175 351 click 1
    sleep 1'
drive_editor "$WALK" "
    $CHOOSE_WALL
    xdotool keydown Escape; sleep 0.5; xdotool keyup Escape
    sleep 1
    ! logged 1 'Destroyed!'
    $CHOOSE_WALL
    hold_until Return logged 1 'Entity 2 Destroyed!'" \
    "$SCRATCH/deleted.xml"
grep -q 'Name="Wall"' "$SCRATCH/deleted.xml" && fail "Delete Entity did not delete the wall"
echo "PASS"
