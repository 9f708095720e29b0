# A designer paints walls with the tile palette: a texture dragged from the
# Assets window onto the palette, the Wall type, paint mode and three clicks
# in the Scene window; Save Grid writes them. In a second run Load Grid puts
# them back, each on the centre of the tile clicked in. Each run is closed
# by SIGTERM, which writes the dump like Exit.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
ROOT="$SCRATCH/root"
make_render_root "$ROOT"
mkdir -p "$ROOT/Assets/Prefabs"
cp "$DATA/scenes/Assets/Prefabs/WallPrefab.xml" "$ROOT/Assets/Prefabs/"
sed -i 's/Width="[0-9]*" Height="[0-9]*"/Width="1280" Height="720"/' "$ROOT/Config/EngineConfig.xml"
TITLE=$(window_title "$ROOT")

click() {  # x y
    echo "xdotool mousemove $1 $2; sleep 0.5; xdotool click 1; sleep 1.5;"
}

# A drag in small moves, so that the interface sees it start and travel.
drag() {  # from-x from-y to-x to-y
    echo "xdotool mousemove $1 $2 mousedown 1; sleep 0.5
          for step in 1 2 3 4 5 6; do
              xdotool mousemove \$(($1 + ($3 - $1) * step / 6)) \$(($2 + ($4 - $2) * step / 6))
              sleep 0.4
          done
          sleep 0.5; xdotool mouseup 1; sleep 1.5;"
}

# In the default layout at 1280 by 720: Settings' "Tools" header, then its
# "Render Grids" checkbox, which shows the grid buttons below it.
SHOW_GRID_TOOLS="$(click 1073 360) $(click 1126 381)"
# The name dialogs open at the top left; their field, a name and Enter (held
# for a while: a press shorter than a frame is missed).
name_dialog() {  # name
    echo "$(click 197 116) xdotool type $1; sleep 0.5; xdotool keydown Return; sleep 0.5; xdotool keyup Return; sleep 1.5;"
}

# The editor camera puts the world's origin at the Scene image's bottom-left
# corner (192, 524), one pixel a unit; the 11 by 11 grid of 32-unit tiles is
# centred there. Each click lies a few units off the centre of its tile:
# (32, 32), (64, 96) and (128, 64).
drive_game "$TITLE" "
    sleep 6
    $(click 1073 360)
    $(click 25 567)
    $(click 1126 453)
    $(click 1126 381)
    $(click 211 635)
    $(drag 209 599 600 250)
    $(click 537 286)
    $(click 424 347)
    $(click 632 311)
    $(click 229 487)
    $(click 261 423)
    $(click 325 455)
    $(click 1062 432)
    $(name_dialog Painted)
    kill -TERM \$game" \
    --root "$ROOT" --editor --dump-scene "$SCRATCH/painted.xml"
expect_contains "$SCRATCH/log" "Texture dropped."
[ -f "$ROOT/GridData/Painted.xml" ] || { cat "$SCRATCH/log"; fail "Save Grid wrote no grid file"; }

SHEET='TexturePath Name="Assets\Textures\flag.png"'
SHEET_BEFORE=$(grep -cF "$SHEET" "$ROOT/Scenes/RenderProbe.xml")
walls_at_tile_centres() {  # dump
    for centre in 'X="32" Y="32"' 'X="64" Y="96"' 'X="128" Y="64"'; do
        grep -q "<Position $centre" "$1" || fail "no wall on the tile centre $centre in $1"
    done
    [ "$(grep -c 'Name="Wall"' "$1")" -eq 3 ] || fail "not three walls in $1"
    [ "$(grep -cF "$SHEET" "$1")" -eq $((SHEET_BEFORE + 3)) ] ||
        fail "the walls lost the palette's sheet in $1"
}
walls_at_tile_centres "$SCRATCH/painted.xml"

drive_game "$TITLE" "
    sleep 6
    $SHOW_GRID_TOOLS
    $(click 1135 432)
    $(name_dialog Painted)
    kill -TERM \$game" \
    --root "$ROOT" --editor --dump-scene "$SCRATCH/loaded.xml"
walls_at_tile_centres "$SCRATCH/loaded.xml"
echo "PASS"
