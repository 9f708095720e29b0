# A player at the keyboard in a main level: Z picks up the bow lying next to
# the player, and C shoots the target to its right with it.
# The world written when the game is closed (SIGTERM) shows the bow held and
# the target hurt or dead.
source "$(dirname "$0")/lib.sh" "$@"

ROOT="$SCRATCH/arena"
REPO=$(cd "$DATA/../.." && pwd)
cp -r "$DATA/keys_arena" "$ROOT"
mkdir -p "$ROOT/src"
ln -s "$REPO/Assets" "$ROOT/Assets"
ln -s "$REPO/src/Shaders" "$ROOT/src/Shaders"
GREEN="0 255 0"

# The pick-up takes the bow (drawn green) off the screen. Each shot is a
# press held for half a second, after the bow's last phase has ended.
drive_game "$(window_title "$ROOT")" "
    ( set -e
      IMAGE='0 0 1279 719'
      wait_until shows '$GREEN'
      hold_until z hides '$GREEN'
      for shot in 1 2 3 4; do
          xdotool keydown c
          sleep 0.5
          xdotool keyup c
          sleep 1.5
      done )
    acted=\$?
    kill -TERM \$game
    wait \$game || exit
    exit \$acted" \
    --root "$ROOT" --seed 3 --dump-scene "$SCRATCH/arena.xml"

# The element of a dumped component, from its start tag to its end tag.
component() {  # dump name
    sed -n "/<$2>/,/<\/$2>/p" "$1"
}
component "$SCRATCH/arena.xml" PlayerCombat >"$SCRATCH/player"
expect_contains "$SCRATCH/player" '<Weapon Type="Bow"'
grep -q '<Interactables>' "$SCRATCH/arena.xml" && fail "the bow still lies in the arena"
health=$(component "$SCRATCH/arena.xml" EnemyCombat | sed -n 's/.*<Health Value="\([^"]*\)".*/\1/p')
[ -n "$health" ] || fail "the target is gone from the world"
awk -v h="$health" 'BEGIN { exit !(h < 30) }' || fail "the target kept its health: $health"
echo "the target's health: $health"
echo "PASS"
