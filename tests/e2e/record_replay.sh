# A walk played at the keyboard is recorded, then replayed twice without a
# keyboard: once headless, once in a window. Both replays end in the same
# world, with the player where the walk left it.
source "$(dirname "$0")/lib.sh" "$@"

ROOT="$DATA/walk"
FRAMES=8000
# The keys wait a little so that the first frame, whose actions a replay
# cannot repeat, is a still one. On a busy machine the first frame may come
# later still, or the last one before the keys are done; such a walk is
# played again.
for attempt in 1 2 3; do
    drive_game "$(window_title "$ROOT")" \
        "sleep 0.5; xdotool keydown Right; sleep 0.4; xdotool keyup Right keydown Down; sleep 0.3; xdotool keyup Down" \
        --root "$ROOT" --frames "$FRAMES" --fixed-step --seed 7 \
        --record "$SCRATCH/walk.xml" --dump-scene "$SCRATCH/played.xml"
    grep -q '<Frame1 Time="0.000" Action="PlayerResetMovement"' "$SCRATCH/walk.xml" &&
        grep -q 'Action="PlayerMoveDown"' "$SCRATCH/walk.xml" && break
done
expect_contains "$SCRATCH/walk.xml" 'Action="PlayerMoveRight"'
expect_contains "$SCRATCH/walk.xml" 'Action="PlayerMoveDown"'
grep -q '<Frame1 Time="0.000" Action="PlayerResetMovement"' "$SCRATCH/walk.xml" ||
    fail "in three tries the walk always began in the first frame, which a replay cannot repeat"

"$KELVANE" --headless --root "$ROOT" --frames "$FRAMES" --fixed-step --seed 7 \
    --playback "$SCRATCH/walk.xml" --dump-scene "$SCRATCH/d1.xml" >"$SCRATCH/log" 2>&1 ||
    { cat "$SCRATCH/log"; fail "the headless replay failed"; }
run_virtual --root "$ROOT" --frames "$FRAMES" --fixed-step --seed 7 \
    --playback "$SCRATCH/walk.xml" --dump-scene "$SCRATCH/d2.xml" >"$SCRATCH/log" 2>&1 ||
    { cat "$SCRATCH/log"; fail "the replay in a window failed"; }

cmp -s "$SCRATCH/d1.xml" "$SCRATCH/d2.xml" ||
    { diff "$SCRATCH/d1.xml" "$SCRATCH/d2.xml" | head -20; fail "the two replays ended differently"; }
played=$(entity_position "$SCRATCH/played.xml" 1)
replayed=$(entity_position "$SCRATCH/d1.xml" 1)
[ "$replayed" = "$played" ] || fail "the replay left the player at $replayed, the walk at $played"
read -r x y <<<"$played"
awk -v x="$x" -v y="$y" 'BEGIN { exit !(x > 0 && y < 0) }' ||
    fail "the walk right and down ended at $x $y"
echo "PASS"
