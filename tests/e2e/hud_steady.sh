# The dungeon's rumble shakes the world, not the HUD: in two frames
# of the collapse's last phase, replayed from the dungeon-collapse route, the
# health bar stands in the same place inside the window while the world
# behind it moves.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
ROUTE="$(dirname "$0")/data/dungeon-collapse"
HEALTH="201 67 58"
# A hundred frames into the collapse's second phase.
start=$(($(awk '$3 == "seven-walls" { print $1 }' "$ROUTE-stages.txt") + 100))

boxes=()
for frame in $start $((start + 1)); do
    run_virtual --root "$REPO" --scene DUNGEONSTAGE --frames "$frame" --fixed-step --seed 1 \
        --playback "$ROUTE.xml" --screenshot "$SCRATCH/$frame.png" >"$SCRATCH/log" 2>&1 ||
        { cat "$SCRATCH/log"; fail "the replay stopped before frame $frame"; }
    boxes+=("$("$PROBE" "$SCRATCH/$frame.png" $HEALTH 0 0 639 359)") ||
        fail "no health bar at frame $frame"
done
[ "${boxes[0]}" = "${boxes[1]}" ] ||
    fail "the health bar moved in the rumble: ${boxes[*]}"
read -r left top _ _ _ <<<"${boxes[0]}"
[ "$left" -gt 0 ] && [ "$top" -gt 0 ] || fail "the health bar touches the window's edge: ${boxes[0]}"
[ "$(compare -metric AE "$SCRATCH/$start.png" "$SCRATCH/$((start + 1)).png" null: 2>&1)" != 0 ] ||
    fail "the world did not shake"
echo "PASS"
