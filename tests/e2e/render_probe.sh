# The game draws the probe scene of tests/data/render: each pixel checked
# below shows one drawing rule. The scene is shown in the 1280 by 720 window
# its screens are laid out for, its view centred on the origin at zoom 1, so
# screen (x, y) from the top left is world (x - 640, 360 - y); the probes name
# the points of the scene's middle 640 by 360 units, from their top left.
source "$(dirname "$0")/lib.sh" "$@"

ROOT="$SCRATCH/root"
make_render_root "$ROOT"
sed -i 's/Width="[0-9]*" Height="[0-9]*"/Width="1280" Height="720"/' "$ROOT/Config/EngineConfig.xml"

run_virtual --root "$ROOT" --frames 5 --screenshot "$SCRATCH/out.png" >"$SCRATCH/log" 2>&1
status=$?
[ $status -eq 0 ] || { cat "$SCRATCH/log"; fail "exit status $status"; }

SHOT="$SCRATCH/out.png"
WHITE="255 255 255"
GREY="128 128 128"
expect_pixel "$SHOT" 440 240 "$WHITE" "the first I of the text, from the large atlas"
expect_pixel "$SHOT" 500 240 "$GREY" "the blank between the letters shows the background"
expect_pixel "$SHOT" 560 240 "$WHITE" "the second I, one offset further"
expect_pixel "$SHOT" 840 240 "255 0 0" "the UI object"
expect_pixel "$SHOT" 840 460 "0 0 255" "an invisible object on layer 3 is drawn, one on layer 1 is not"
expect_pixel "$SHOT" 615 335 "255 0 0" "the flag's top row at the top, seen through a clear texel"
expect_pixel "$SHOT" 615 385 "0 255 0" "the flag's bottom row at the bottom"
expect_pixel "$SHOT" 670 340 "0 0 255" "the opaque half of the sprite above the flag"
expect_pixel "$SHOT" 440 460 "$GREY" "a sprite on layer 13 is not drawn"
expect_pixel "$SHOT" 540 460 "$GREY" "an inactive sprite is not drawn"
probes_passed
echo "PASS"
