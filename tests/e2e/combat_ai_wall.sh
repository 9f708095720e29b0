# On a map that holds only a wall, a golem walks round it to the player and
# turns to attack, also when the player stands right behind a short wall; in
# a level without a map it has no cell and stands still.
source "$(dirname "$0")/combat_replays.bash" "$@"

replay Maze standing.xml 600 1 "$SCRATCH/maze.xml"
read -r x y <<<"$(entity_position "$SCRATCH/maze.xml" 2)"
# The wall fills column 5 (x -32 to 0) from y -128 to 128.
awk -v x="$x" 'BEGIN { exit !(x > 0) }' || fail "the golem did not get past the wall (at $x $y)"
awk -v x="$x" -v y="$y" 'BEGIN { dx = x - 80; dy = y + 16; exit !(dx * dx + dy * dy <= 60 * 60) }' ||
    fail "the golem did not reach the player (at $x $y)"
state=$(value_of "$SCRATCH/maze.xml" Golem EntityState State)
case $state in AttackLeft | AttackRight) ;; *) fail "the golem is in state $state, not attacking" ;; esac

replay WallPocket standing.xml 600 1 "$SCRATCH/pocket.xml"
read -r x y <<<"$(entity_position "$SCRATCH/pocket.xml" 2)"
# The wall fills column 5 (x -32 to 0) from y -32 to 64; the player is at 16 16.
awk -v x="$x" -v y="$y" 'BEGIN { dx = x - 16; dy = y - 16; exit !(x > 0 && dx * dx + dy * dy <= 60 * 60) }' ||
    fail "the golem did not get round the short wall to the player (at $x $y)"
state=$(value_of "$SCRATCH/pocket.xml" Golem EntityState State)
case $state in AttackLeft | AttackRight) ;; *) fail "the golem is in state $state, not attacking" ;; esac

replay MazeUnmapped standing.xml 600 1 "$SCRATCH/unmapped.xml"
expect_equal "$(entity_position "$SCRATCH/unmapped.xml" 2)" "-112 -16" "the golem without a map"
echo "PASS"
