# The editor opens in its default layout over a 1280 by 720 window: the menu
# bar on top, the Wooden theme's windows around the Scene window, whose image
# shows the frame buffer cleared to the editor's grey; it keeps what the user
# moves in imgui.ini.
source "$(dirname "$0")/lib.sh" "$@"

ROOT="$SCRATCH/root"
make_render_root "$ROOT"
sed -i 's/Width="640" Height="360"/Width="1280" Height="720"/' "$ROOT/Config/EngineConfig.xml"

run_virtual --root "$ROOT" --editor --frames 10 --screenshot "$SCRATCH/editor.png" \
    >"$SCRATCH/log" 2>&1
status=$?
[ $status -eq 0 ] || { cat "$SCRATCH/log"; fail "exit status $status"; }
expect_contains "$SCRATCH/log" "Editor Initialized!"
[ -f "$ROOT/imgui.ini" ] || fail "the window places were not kept"
expect_contains "$ROOT/imgui.ini" "[Window][Scene]"

SHOT="$SCRATCH/editor.png"
WOODEN="219 191 156"
expect_pixel "$SHOT" 60 480 "$WOODEN" "the Hierarchy window on the left, below its list"
expect_pixel "$SHOT" 1200 300 "$WOODEN" "the Inspector window on the right"
expect_pixel "$SHOT" 1100 700 "$WOODEN" "the Profiler window at the bottom right"
expect_pixel "$SHOT" 1010 100 "128 128 128" "the Scene image's empty area, below the toolbar"
probes_passed
echo "PASS"
