# The dungeon from its start to its first fight, replayed from a recording
# written here by hand: walk right to the dead end (the first tutorial
# trigger opens three pages of dialogue), turn them with Space, break the
# cracked walls with the sword, walk on through the rumble (the second
# trigger holds the player four seconds) into the first room, whose melee
# enemy wakes, and strike until it falls. Replayed twice, it gives the same
# world.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)

source "$(dirname "$0")/recording.bash"

page="DialogueDungeonSelection:1 wait:20"
strike="PlayerAttack:1 wait:15 PlayerAttack:1 wait:15 PlayerAttack:1 wait:60"
# shellcheck disable=SC2086
recording fight PlayerMoveRight:170 $page $page $page $page \
    PlayerMoveRight:40 PlayerAttack:1 wait:40 PlayerAttack:1 wait:40 PlayerAttack:1 wait:60 \
    PlayerMoveRight:100 $strike $strike $strike >"$SCRATCH/fight.xml"

for run in a b; do
    "$KELVANE" --headless --root "$REPO" --scene DUNGEONSTAGE --frames 1000 --fixed-step --seed 1 \
        --playback "$SCRATCH/fight.xml" --dump-scene "$SCRATCH/$run.xml" >"$SCRATCH/log" 2>&1 ||
        { cat "$SCRATCH/log"; fail "the fight did not replay"; }
done
cmp -s "$SCRATCH/a.xml" "$SCRATCH/b.xml" || fail "the same recording gave two different worlds"

# Type, name, state, x, y and health of every player, enemy and breakable
# wall.
bodies() {
    awk '
        /<Entity[0-9]+>/ { name = ""; state = ""; type = ""; x = ""; y = ""; health = "" }
        /<EntityID Name=/ { split($0, a, "\""); name = a[2] }
        /<EntityState State=/ { split($0, a, "\""); state = a[2] }
        /<Type Value=/ { split($0, a, "\""); type = a[2] }
        /<Position X=/ && x == "" { split($0, a, "\""); x = a[2]; y = a[4] }
        /<Health Value=/ { split($0, a, "\""); health = a[2] }
        /<\/Entity[0-9]+>/ { if (type == "Player" || type == "Enemy" || type == "BreakableWall") print type, name, state, x, y, health }
    ' "$1"
}
bodies "$SCRATCH/a.xml" >"$SCRATCH/bodies"

# The first room spans x 192..480, y -224..-480.
read -r _ _ _ x y health <<<"$(grep '^Player ' "$SCRATCH/bodies")"
awk -v x="$x" -v y="$y" -v h="$health" 'BEGIN { exit !(x > 192 && x < 480 && y < -224 && y > -480 && h > 0) }' ||
    fail "the player should stand alive in the first room, not at $x $y with health $health"
awk '$1 == "Enemy" && $4 > 192 && $4 < 480 && $5 < -224 && $5 > -480 && $3 != "Death" { found = 1 }
     END { exit found }' "$SCRATCH/bodies" || fail "the first room's enemy still stands"
[ "$(grep -c ' Inactive ' "$SCRATCH/bodies")" -eq 7 ] ||
    fail "the other rooms' seven enemies should still sleep"
# The dead end's two cracked walls stood at x 16; the eight others stand.
awk '$1 == "BreakableWall" && $4 == 16 && $3 != "Death" { found = 1 } END { exit found }' \
    "$SCRATCH/bodies" || fail "the dead end's walls were not broken"
[ "$(grep -c '^BreakableWall .* Idle ' "$SCRATCH/bodies")" -eq 8 ] ||
    fail "only the dead end's walls should be broken"
echo "PASS"
