# The Style menu switches the editor's theme: picked with the mouse, Dark,
# Light and Cherry each colour the windows' backgrounds and title bars in
# their own way, and none of them touches the Scene image, whose empty area
# stays the editor's grey.
source "$(dirname "$0")/lib.sh" "$@"

ROOT="$SCRATCH/root"
make_editor_root clicks "$ROOT"

# Where the theme shows: the Hierarchy's background below its list, the
# Inspector's background, the Scene window's title bar; and the Scene image.
PLACES="60 480|1200 300|600 30"
SCENE_GREY="1010 100"

# pick_theme NAME ROW SHOT: opens the Style menu and clicks the theme on its
# ROW (from 0), until the editor says the style changed, then waits for a
# frame drawn in it and keeps it as SHOT. The menu's rows are 18 pixels apart
# from y = 35.
PICK_THEME='
pick_theme() {
    local before
    before=$("$PROBE" "$SCRATCH/now.png" 60 480)
    for _ in 1 2 3; do
        xdotool mousemove 210 10
        sleep 0.3
        xdotool click 1
        sleep 1
        xdotool mousemove 230 $((35 + 18 * $2))
        sleep 0.5
        xdotool click 1
        WAIT_SECONDS=10 wait_until logged 1 "Style changed to $1 Theme." && break
    done
    logged 1 "Style changed to $1 Theme."
    # Off the menus, so that nothing is hovered in the shot.
    xdotool mousemove 640 700
    wait_until eval "! pixel_is 60 480 \"$before\""
    sleep 1
    shoot "$3"
}'

drive_editor "$ROOT" "
    $PICK_THEME
    cp \"\$SCRATCH/now.png\" \"\$SCRATCH/Wooden.png\"
    pick_theme Dark 0 \"\$SCRATCH/Dark.png\"
    pick_theme Light 4 \"\$SCRATCH/Light.png\"
    pick_theme Cherry 5 \"\$SCRATCH/Cherry.png\"" \
    "$SCRATCH/dump.xml"

IFS='|' read -r -a places <<<"$PLACES"
for place in "${places[@]}"; do
    read -r x y <<<"$place"
    seen=""
    for theme in Wooden Dark Light Cherry; do
        colour=$("$PROBE" "$SCRATCH/$theme.png" "$x" "$y") || fail "no screenshot of $theme"
        grep -qxF "$colour" <<<"$seen" && fail "($x, $y) is $colour in $theme as in an earlier theme"
        seen+="$colour"$'\n'
    done
done
for theme in Wooden Dark Light Cherry; do
    expect_pixel "$SCRATCH/$theme.png" $SCENE_GREY "128 128 128" "the Scene image in $theme"
done
probes_passed
if [ -n "${KELVANE_SCREENSHOTS:-}" ]; then
    cp "$SCRATCH"/{Wooden,Dark,Light,Cherry}.png "$KELVANE_SCREENSHOTS"/
fi
echo "PASS"
