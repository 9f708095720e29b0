# A player at the keyboard: keys held in the game's window reach the player.
# The game runs under a virtual X server and is closed by SIGTERM once the
# keys have been held a while (a run that ended after a fixed number of
# frames could end before the keys came, on a busy machine). When the keys
# land in a frame is up to the machine, so distances are judged against the
# game's own recording of the frames.
source "$(dirname "$0")/lib.sh" "$@"

# The walk level, with the shaders, so that the game draws what it plays,
# and no sprite sheets in its Assets folder.
ROOT="$SCRATCH/walk"
cp -r "$DATA/walk" "$ROOT"
mkdir -p "$ROOT/src" "$ROOT/Assets"
ln -s "$(cd "$DATA/../.." && pwd)/src/Shaders" "$ROOT/src/Shaders"
TITLE=$(window_title "$ROOT")
[ -n "$TITLE" ] || fail "no window title in the fixture's configuration"

# walk NAME KEYS: plays the walk level (Entity1 the player, a wall to its
# left) with KEYS run once the player shows (white, without its sheet): the
# first frame, slow to come, is then over. Then closes it; leaves NAME.xml
# (the world at the end) and NAMErec.xml (the recorded actions).
walk() {
    drive_game "$TITLE" "
        IMAGE='0 0 1279 719'
        wait_until shows '255 255 255' || exit
        $2
        kill -TERM \$game" --root "$ROOT" --fixed-step \
        --dump-scene "$SCRATCH/$1.xml" --record "$SCRATCH/$1rec.xml"
    read -r x y <<<"$(entity_position "$SCRATCH/$1.xml" 1)"
}

# How many recorded frames kept the action.
frames_with() {  # name action
    grep -c "Action=\"$2\"" "$SCRATCH/$1rec.xml"
}

# N is the shortcut: the player lands at the level's shortcut spot.
walk shortcut "xdotool keydown n; sleep 2"
[ "$x $y" = "-1049 -723" ] || fail "N left the player at $x $y, not at -1049 -723"

# The right arrow moves the player right, and only right.
walk right "xdotool keydown Right; sleep 3"
steps=$(frames_with right PlayerMoveRight)
[ "$steps" -gt 0 ] || fail "Right was never seen held"
awk -v x="$x" -v y="$y" 'BEGIN { exit !(x > 0 && y == 0) }' ||
    fail "holding Right left the player at $x $y"
step=$(awk -v x="$x" -v n="$steps" 'BEGIN { print x / n }')

# The wall to the left stops the player within a step of touching it: the
# wall's right side is at x = -144 and the player's box is 20 wide.
walk left "xdotool keydown Left; sleep 5"
awk -v x="$x" -v y="$y" -v s="$step" 'BEGIN { exit !(x >= -134 && x < -134 + s && y == 0) }' ||
    fail "walking into the wall left the player at $x $y, not at its edge near -134 0"

# A dash while walking right carries the player farther than the walk alone
# would in the same number of frames; the dash frame itself is recorded as
# the dash, so it counts as one more walking frame.
# On a busy machine the game may take both keys in its first frame, before
# the player moves, and dash on the spot; such a run is played again.
for attempt in 1 2 3; do
    walk dash "xdotool keydown Right; sleep 0.5; xdotool keydown Shift_L; sleep 3"
    grep -B1 'Action="PlayerDash"' "$SCRATCH/dashrec.xml" | grep -q 'Action="PlayerMoveRight"' && break
done
[ "$(frames_with dash PlayerDash)" = 1 ] || fail "Left Shift did not dash once"
grep -B1 'Action="PlayerDash"' "$SCRATCH/dashrec.xml" | grep -q 'Action="PlayerMoveRight"' ||
    fail "in three tries the game never saw Left Shift after the player had started walking"
walked=$(awk -v n="$(frames_with dash PlayerMoveRight)" -v s="$step" 'BEGIN { print (n + 1) * s }')
awk -v x="$x" -v w="$walked" 'BEGIN { exit !(x > w + 32) }' ||
    fail "the dash left the player at $x, no farther than walking alone ($walked)"
echo "PASS"
