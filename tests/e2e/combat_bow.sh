# A recorded bout replayed without a window: the player picks up the bow it
# stands on and shoots three single arrows at a target to its right. Every
# arrow hits, in a level without a map and in one with a map, and two
# replays with the same seed end in the same world.
source "$(dirname "$0")/lib.sh" "$@"

ROOT="$DATA/combat"
replay() {  # scene dump
    "$KELVANE" --headless --root "$ROOT" --scene "$1" --frames 400 --fixed-step --seed 5 \
        --playback "$ROOT/bow_shots.xml" --dump-scene "$2" >"$SCRATCH/log" 2>&1 ||
        { cat "$SCRATCH/log"; fail "the replay of $1 failed"; }
}

# The element of a dumped component, from its start tag to its end tag.
component() {  # dump name
    sed -n "/<$2>/,/<\/$2>/p" "$1"
}

for scene in Arena ArenaMapped; do
    replay $scene "$SCRATCH/$scene.xml"
    component "$SCRATCH/$scene.xml" PlayerCombat >"$SCRATCH/player"
    expect_contains "$SCRATCH/player" '<Weapon Type="Bow"'
    grep -q '<Interactables>' "$SCRATCH/$scene.xml" && fail "$scene: the bow was not picked up"
    grep -q '<Type Value="Arrow"' "$SCRATCH/$scene.xml" && fail "$scene: an arrow is still flying"
    component "$SCRATCH/$scene.xml" EnemyCombat >"$SCRATCH/target"
    # Three arrows of 8 damage each from 30.
    expect_contains "$SCRATCH/target" '<Health Value="6"'
done

replay Arena "$SCRATCH/again.xml"
cmp -s "$SCRATCH/Arena.xml" "$SCRATCH/again.xml" ||
    { diff "$SCRATCH/Arena.xml" "$SCRATCH/again.xml" | head -20; fail "equal seeds ended differently"; }
echo "PASS"
