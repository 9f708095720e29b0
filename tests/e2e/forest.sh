# The forest as `make run` reaches it after the intro: drawn, with its
# music, and walkable once its opening dialogue has been read.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
SHOT="$SCRATCH/forest.png"

# Sixty frames of the forest as configured (1280 by 720). The camera follows
# the player, so the player's cell is at the centre of the screen, with the
# sprite standing 34 pixels above it.
# The sound goes to a file, where the forest's music must be heard.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$SCRATCH/sound.raw" \
    run_virtual --root "$REPO" --scene FORESTSTAGE --frames 60 --fixed-step --screenshot "$SHOT" \
    >"$SCRATCH/log" 2>&1 || { cat "$SCRATCH/log"; fail "the forest did not run"; }
# Counted, not grepped: a first non-zero byte of 0x0a reads as an empty line.
[ "$(tr -d '\000' <"$SCRATCH/sound.raw" | head -c 1 | wc -c)" -eq 1 ] ||
    { cat "$SCRATCH/log"; fail "the forest played no music"; }
expect_pixel "$SHOT" 650 395 "32 178 162" "the player's tunic, at the centre"
expect_pixel "$SHOT" 640 370 "240 194 154" "the player's face"
expect_pixel "$SHOT" 760 320 "79 125 58" "grass of the starting clearing, up and to the right"
expect_pixel "$SHOT" 900 460 "181 143 88" "the path leading right, two cells below the player"
expect_pixel "$SHOT" 300 100 "44 86 51" "tree canopy of the forest around the clearing"
probes_passed

# A walk along the path to the right, replayed: Space turns the opening
# dialogue's five pages (the dialogue holds the player until then), then
# Right is held. The path runs ten cells right of the start (x = -560) to the
# trees of column 22, whose left side is at x = -224; the player's box is 20
# wide, so the trees stop it within a step of x = -234.
{
    echo "<walk>"
    echo '  <FrameSize Value="505"/>'
    index=0
    for frame in 10 20 30 40 50; do
        index=$((index + 1))
        printf '  <Frame%d Time="%.3f" Action="DialogueForestSelection"/>\n' "$index" \
            "$(awk -v f="$frame" 'BEGIN { print f / 60 }')"
    done
    for frame in $(seq 60 559); do
        index=$((index + 1))
        printf '  <Frame%d Time="%.3f" Action="PlayerMoveRight"/>\n' "$index" \
            "$(awk -v f="$frame" 'BEGIN { print f / 60 }')"
    done
    echo '  <EndTimer Value="1000"/>'
    echo "</walk>"
} >"$SCRATCH/walk.xml"
"$KELVANE" --headless --root "$REPO" --scene FORESTSTAGE --frames 600 --fixed-step \
    --playback "$SCRATCH/walk.xml" --dump-scene "$SCRATCH/walked.xml" >"$SCRATCH/log" 2>&1 ||
    { cat "$SCRATCH/log"; fail "the walk did not replay"; }
read -r x y <<<"$(entity_position "$SCRATCH/walked.xml" 1)"
awk -v x="$x" -v y="$y" 'BEGIN { exit !(x > -238 && x <= -234 && y == -302) }' ||
    fail "holding Right along the path left the player at $x $y, not against the trees near -234 -302"
echo "PASS"
