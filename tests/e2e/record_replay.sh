# A walk played at the keyboard is recorded, then replayed twice without a
# keyboard: once headless, once in a window. Both replays end in the same
# world, with the player where the walk left it.
source "$(dirname "$0")/lib.sh" "$@"

# The walk level, with the shaders, so that the game draws what it plays,
# and no sprite sheets in its Assets folder.
ROOT="$SCRATCH/walk"
cp -r "$DATA/walk" "$ROOT"
mkdir -p "$ROOT/src" "$ROOT/Assets"
ln -s "$(cd "$DATA/../.." && pwd)/src/Shaders" "$ROOT/src/Shaders"
# The keys wait until the player shows (white, without its sheet), so that
# the first frame, whose actions a replay cannot repeat, is a still one; the
# walk is closed by SIGTERM a second after they are done, with the player at
# rest (a fixed number of frames could run out first on a busy machine). A key held for a second spans
# frames even when the game is made to wait; a walk that still missed one is
# played again.
for attempt in 1 2 3; do
    drive_game "$(window_title "$ROOT")" "
        IMAGE='0 0 1279 719'
        wait_until shows '255 255 255' || exit
        xdotool keydown Right; sleep 1; xdotool keyup Right keydown Down; sleep 1; xdotool keyup Down
        sleep 1
        kill -TERM \$game" \
        --root "$ROOT" --fixed-step --seed 7 \
        --record "$SCRATCH/walk.xml" --dump-scene "$SCRATCH/played.xml"
    grep -q '<Frame1 Time="0.000" Action="PlayerResetMovement"' "$SCRATCH/walk.xml" &&
        grep -q 'Action="PlayerMoveDown"' "$SCRATCH/walk.xml" && break
done
# The replays run every recorded frame and a few more.
FRAMES=$(sed -n 's/.*<EndTimer Value="\([0-9.]*\)".*/\1/p' "$SCRATCH/walk.xml" |
    awk '{ printf "%d", $1 * 60 + 10 }')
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
