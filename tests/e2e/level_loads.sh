# Each level after the forest loads as the game reaches it: its scene and
# its map, the player as Entity1, and its enemies, asleep until the player
# walks into their room.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)

count() {  # dump text
    grep -c -- "$2" "$1" || true
}

for level in "DUNGEONSTAGE 8" "NEWCRYSTALMAP4 11" "FinalLava02 13"; do
    read -r scene enemies <<<"$level"
    dump="$SCRATCH/$scene.xml"
    "$KELVANE" --headless --root "$REPO" --scene "$scene" --frames 2 --fixed-step \
        --dump-scene "$dump" >"$SCRATCH/log" 2>&1 || { cat "$SCRATCH/log"; fail "$scene did not run"; }
    expect_contains "$dump" "<$scene>"
    sed -n '/<Entity1>/,/<\/Entity1>/p' "$dump" | grep -q '<Type Value="Player" />' ||
        fail "$scene: Entity1 is not the player"
    [ "$(count "$dump" '<Type Value="Enemy" />')" -eq "$enemies" ] ||
        fail "$scene: expected $enemies enemies"
    [ "$(count "$dump" '<EntityState State="Inactive" />')" -ge "$enemies" ] ||
        fail "$scene: the enemies should sleep until the player comes"
    # The map's cells: walls and floors by the thousand.
    [ "$(count "$dump" '<Type Value="Wall" />')" -gt 1000 ] || fail "$scene: its map's walls are missing"
    [ "$(count "$dump" '<Type Value="Floor" />')" -gt 300 ] || fail "$scene: its map's floors are missing"
done
echo "PASS"
