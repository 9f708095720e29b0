# The golem killed by the replayed sword combo drops a health potion where
# it stood for 3 seeds in 10: a seed that drops and one that does not, the
# share over many seeds, and equal seeds ending in equal worlds.
source "$(dirname "$0")/combat_replays.bash" "$@"

FRAMES=300
drops=0
dropping=""
plain=""
for seed in $(seq 1 30); do
    replay Duel sword_combo.xml $FRAMES "$seed" "$SCRATCH/$seed.xml"
    [ -z "$(entity_named "$SCRATCH/$seed.xml" Golem)" ] || fail "seed $seed: the golem is still there"
    if grep -q '<Type Value="Interactable"' "$SCRATCH/$seed.xml"; then
        drops=$((drops + 1))
        dropping=${dropping:-$seed}
    else
        plain=${plain:-$seed}
    fi
done
echo "$drops drops in 30 seeds"
# Nine expected; outside 3 to 16 would take a source far from 3 in 10.
[ "$drops" -ge 3 ] && [ "$drops" -le 16 ] || fail "$drops drops in 30 seeds"

# The potion lies at the golem's place, drawn as every dropped potion is.
potion=$(entity_named "$SCRATCH/$dropping.xml" "Game Object")
read -r x y <<<"$(echo "$potion" | sed -n 's/.*<Position X="\([^"]*\)" Y="\([^"]*\)".*/\1 \2/p')"
# The golem stood at (60, -16); the sword's knockback barely moves it.
awk -v x="$x" -v y="$y" 'BEGIN { exit !(x > 59.9 && x < 60.1 && y == -16) }' ||
    { echo "$potion"; fail "seed $dropping: the drop lies at $x $y, not where the golem stood"; }
echo "$potion" | grep -qF 'Assets\Textures\Potion_Health.png' || fail "the drop's picture"
echo "$potion" | grep -q '<InteractableType Type="InteractableHealthPotion" />' || fail "the drop's kind"

for seed in "$dropping" "$plain"; do
    replay Duel sword_combo.xml $FRAMES "$seed" "$SCRATCH/again.xml"
    cmp -s "$SCRATCH/$seed.xml" "$SCRATCH/again.xml" ||
        { diff "$SCRATCH/$seed.xml" "$SCRATCH/again.xml" | head; fail "seed $seed ended differently"; }
done
echo "PASS"
