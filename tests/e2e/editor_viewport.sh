# A designer at the mouse in the forest's Scene window, on a copy of the
# shipped data: the Move tool drags the sign 120 pixels right and 40 up, the
# sign follows the cursor and the window stays put, and Ctrl+S saves a scene
# in which only the sign has moved. A rectangle drawn from the grass selects
# two bushes and the sign, Delete removes them and Ctrl+Z brings them back.
# The sign copied in the forest is pasted into the dungeon.
# On the palette's fixture, a stroke across five cells paints five walls in
# one undo step. Each run is closed by SIGTERM, which writes the dump like
# Exit.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
ROOT="$SCRATCH/root"
mkdir -p "$ROOT/src"
cp -r "$REPO/Config" "$REPO/Game" "$REPO/Scenes" "$REPO/MapData" "$REPO/GridData" "$REPO/Assets" \
    "$ROOT/"
ln -s "$REPO/src/Shaders" "$ROOT/src/Shaders"
TITLE=$(window_title "$ROOT")

dump_forest() {  # file
    "$KELVANE" --root "$ROOT" --scene FORESTSTAGE --headless --frames 0 --dump-scene "$1" \
        >"$SCRATCH/dump.log" 2>&1 || { cat "$SCRATCH/dump.log"; fail "the forest did not load"; }
}
dump_forest "$SCRATCH/shipped.xml"

# Whether two regions of two screenshots hold the same pixels.
same_region() {  # file x y other-file other-x other-y width height
    convert "$1" -crop "$7x$8+$2+$3" +repage "$SCRATCH/region-a.png" &&
        convert "$4" -crop "$7x$8+$5+$6" +repage "$SCRATCH/region-b.png" &&
        [ "$(compare -metric AE "$SCRATCH/region-a.png" "$SCRATCH/region-b.png" null: 2>&1)" = 0 ]
}
# Whether the screen now shows each of the sprites as the screenshot did.
shows_as() {  # file box...: each box "x y width height"
    local file=$1 box
    shift
    shoot "$SCRATCH/now.png"
    for box in "$@"; do
        read -r x y w h <<<"$box"
        same_region "$file" "$x" "$y" "$SCRATCH/now.png" "$x" "$y" "$w" "$h" || return 1
    done
}
lacks() {  # file box...: none of the sprites shows as it did
    local file=$1 box
    shift
    shoot "$SCRATCH/now.png"
    for box in "$@"; do
        read -r x y w h <<<"$box"
        same_region "$file" "$x" "$y" "$SCRATCH/now.png" "$x" "$y" "$w" "$h" && return 1
    done
    return 0
}
declare -f same_region shows_as lacks >>"$SCRATCH/actions.sh"

# A drag in small moves, so that the interface sees it start and travel.
drag() {  # from-x from-y to-x to-y
    echo "xdotool mousemove $1 $2; sleep 0.4; xdotool mousedown 1; sleep 0.4
          for step in \$(seq 8); do
              xdotool mousemove \$(($1 + ($3 - $1) * step / 8)) \$(($2 + ($4 - $2) * step / 8))
              sleep 0.25
          done
          sleep 0.5; xdotool mouseup 1; sleep 1;"
}
click() {  # x y
    echo "xdotool mousemove $1 $2; sleep 0.5; xdotool click 1; sleep 1.5;"
}

# In the default layout at 1280 by 720 the Scene image's bottom-left corner
# is (193, 522) and shows the world's origin, one pixel a unit. The sign
# stands at (496, 240): its board, 24 by 10 pixels, starts at (676, 274).
# The bushes at (400, 208) and (656, 208) show their middles at (587, 311)
# and (843, 311). The Move tool is the toolbar's second button.
SIGN_BOARD="676 274 24 10"
BUSHES="587 311 12 6|843 311 12 6"
READY="wait_until logged 1 'Scene FORESTSTAGE loaded'; sleep 4"

drive_game "$TITLE" "
    $READY
    shoot \"\$SCRATCH/before.png\"
    $(click 224 47)
    $(drag 689 283 809 243)
    shoot \"\$SCRATCH/after.png\"
    hold_until ctrl+s logged 1 'FORESTSTAGE.xml has been saved.'
    kill -TERM \$game" \
    --root "$ROOT" --editor --scene FORESTSTAGE --dump-scene "$SCRATCH/moved.xml"
same_region "$SCRATCH/before.png" 676 274 "$SCRATCH/after.png" 796 234 24 10 ||
    fail "the sign is not under the release point"
same_region "$SCRATCH/before.png" 676 274 "$SCRATCH/after.png" 676 274 24 10 &&
    fail "the sign stayed where it was"
# The window's Play, Pause and Step buttons are where they were.
same_region "$SCRATCH/before.png" 524 40 "$SCRATCH/after.png" 524 40 166 20 ||
    fail "the Scene window moved"

# Saved and loaded again by the game, the forest is as shipped but for the
# sign and its collider box, 120 units right and 40 up.
dump_forest "$SCRATCH/saved.xml"
awk '/Name="Sign"/ { sign = 1 }
     sign {
         sub(/X="496" Y="240"/, "X=\"616\" Y=\"280\"")
         sub(/Min_Position="486 234"/, "Min_Position=\"606 274\"")
         sub(/Max_Position="506 246"/, "Max_Position=\"626 286\"")
     }
     /<\/Entity[0-9]+>/ { sign = 0 }
     { print }' "$SCRATCH/shipped.xml" >"$SCRATCH/expected.xml"
cmp -s "$SCRATCH/expected.xml" "$SCRATCH/shipped.xml" && fail "the shipped forest has no sign at (496, 240)"
cmp -s "$SCRATCH/expected.xml" "$SCRATCH/saved.xml" ||
    { diff "$SCRATCH/expected.xml" "$SCRATCH/saved.xml" | head -20; fail "more than the sign moved"; }

# With the shipped scene back, a rectangle from the grass at (380, 185) to
# (680, 262) touches the two bushes and the sign, which are outlined in red
# just left of their boxes.
cp "$REPO/Scenes/FORESTSTAGE.xml" "$ROOT/Scenes/"
IFS='|' read -r BUSH_LEFT BUSH_RIGHT <<<"$BUSHES"
SPRITES="'$BUSH_LEFT' '$BUSH_RIGHT' '$SIGN_BOARD'"
drive_game "$TITLE" "
    $READY
    shoot \"\$SCRATCH/before.png\"
    $(drag 573 337 873 260)
    wait_until pixel_is 576 314 '255 0 0'
    wait_until pixel_is 672 282 '255 0 0'
    wait_until pixel_is 832 314 '255 0 0'
    shoot \"\$SCRATCH/selected.png\"
    hold_until Delete lacks \"\$SCRATCH/before.png\" $SPRITES
    shoot \"\$SCRATCH/deleted.png\"
    hold_until ctrl+z shows_as \"\$SCRATCH/before.png\" $SPRITES
    kill -TERM \$game" \
    --root "$ROOT" --editor --scene FORESTSTAGE --dump-scene "$SCRATCH/undone.xml"
[ "$(grep -c 'Name="Bush"' "$SCRATCH/undone.xml")" -eq "$(grep -c 'Name="Bush"' "$SCRATCH/shipped.xml")" ] ||
    fail "Ctrl+Z did not bring the bushes back"
expect_contains "$SCRATCH/undone.xml" 'Name="Sign"'

# The sign copied with the Edit menu in the forest is pasted into the
# dungeon opened after it, which saves it. The menus' rows in the default
# layout: Edit's Copy and Paste, File's Open Scene and its DUNGEONSTAGE.
drive_game "$TITLE" "
    $READY
    $(click 689 283)
    $(click 60 10) $(click 63 89)
    wait_until logged 1 'Copied 1 entity.'
    $(click 21 10) xdotool mousemove 45 53; sleep 1; xdotool mousemove 120 53; sleep 1
    $(click 213 89)
    wait_until logged 1 'DUNGEONSTAGE.xml has been loaded'
    $(click 60 10) $(click 65 107)
    wait_until logged 1 'Pasted 1 entity.'
    hold_until ctrl+s logged 1 'DUNGEONSTAGE.xml has been saved.'
    kill -TERM \$game" \
    --root "$ROOT" --editor --scene FORESTSTAGE --dump-scene "$SCRATCH/pasted.xml"
"$KELVANE" --root "$ROOT" --scene DUNGEONSTAGE --headless --frames 0 \
    --dump-scene "$SCRATCH/dungeon.xml" >"$SCRATCH/dump.log" 2>&1 ||
    { cat "$SCRATCH/dump.log"; fail "the dungeon did not load"; }
[ "$(grep -c 'Name="Sign"' "$SCRATCH/dungeon.xml")" -eq 1 ] || fail "the sign was not pasted into the dungeon"

# The palette's fixture: its 11 by 11 grid of 32-unit tiles is centred on
# the world's origin, at the Scene image's bottom-left corner (192, 524).
# A texture dragged onto the palette, the Wall type and paint mode, then one
# stroke from the tile centred at (32, 96) to the one at (160, 96).
PALETTE="$SCRATCH/palette"
make_render_root "$PALETTE"
mkdir -p "$PALETTE/Assets/Prefabs"
cp "$DATA/scenes/Assets/Prefabs/WallPrefab.xml" "$PALETTE/Assets/Prefabs/"
sed -i 's/Width="[0-9]*" Height="[0-9]*"/Width="1280" Height="720"/' "$PALETTE/Config/EngineConfig.xml"
PAINT="
    sleep 6
    $(click 1073 360)
    $(click 25 567)
    $(click 1126 453)
    $(click 211 635)
    $(drag 209 599 600 250)
    $(click 537 286)
    $(click 424 347)
    $(click 632 311)
    $(drag 224 428 352 428)"
walls() {  # dump
    grep -c 'Name="Wall"' "$1"
}
drive_game "$(window_title "$PALETTE")" "$PAINT
    kill -TERM \$game" \
    --root "$PALETTE" --editor --dump-scene "$SCRATCH/painted.xml"
expect_contains "$SCRATCH/log" "Texture dropped."
[ "$(walls "$SCRATCH/painted.xml")" -eq 5 ] || fail "the stroke did not paint five walls"
for x in 32 64 96 128 160; do
    grep -q "<Position X=\"$x\" Y=\"96\"" "$SCRATCH/painted.xml" || fail "no wall on the tile at ($x, 96)"
done
drive_game "$(window_title "$PALETTE")" "$PAINT
    xdotool keydown ctrl+z; sleep 1; xdotool keyup ctrl+z; sleep 1
    kill -TERM \$game" \
    --root "$PALETTE" --editor --dump-scene "$SCRATCH/unpainted.xml"
[ "$(walls "$SCRATCH/unpainted.xml")" -eq 0 ] || fail "one Ctrl+Z did not take back the whole stroke"
echo "PASS"
