# The game draws the probe scene of tests/data/render: each pixel checked
# below shows one drawing rule. The scene's window is 640 by 360 and its view
# is centred on the origin at zoom 1, so screen (x, y) from the top left is
# world (x - 320, 180 - y).
source "$(dirname "$0")/lib.sh" "$@"

ROOT="$SCRATCH/root"
make_render_root "$ROOT"

run_virtual --root "$ROOT" --frames 5 --screenshot "$SCRATCH/out.png" >"$SCRATCH/log" 2>&1
status=$?
[ $status -eq 0 ] || { cat "$SCRATCH/log"; fail "exit status $status"; }

SHOT="$SCRATCH/out.png"
WHITE="255 255 255"
GREY="128 128 128"
expect_pixel "$SHOT" 120 60 "$WHITE" "the first I of the text, from the large atlas"
expect_pixel "$SHOT" 180 60 "$GREY" "the blank between the letters shows the background"
expect_pixel "$SHOT" 240 60 "$WHITE" "the second I, one offset further"
expect_pixel "$SHOT" 520 60 "255 0 0" "the UI object"
expect_pixel "$SHOT" 520 280 "0 0 255" "an invisible object on layer 3 is drawn, one on layer 1 is not"
expect_pixel "$SHOT" 295 155 "255 0 0" "the flag's top row at the top, seen through a clear texel"
expect_pixel "$SHOT" 295 205 "0 255 0" "the flag's bottom row at the bottom"
expect_pixel "$SHOT" 350 160 "0 0 255" "the opaque half of the sprite above the flag"
expect_pixel "$SHOT" 120 280 "$GREY" "a sprite on layer 13 is not drawn"
expect_pixel "$SHOT" 220 280 "$GREY" "an inactive sprite is not drawn"
probes_passed
echo "PASS"
