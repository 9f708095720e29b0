# Faster structures must not change what the game computes. Two runs end
# exactly as they did before the broad phase and the ECS were rebuilt for
# speed: the forest replayed from a fixed walk that fights and runs into
# walls (its whole dumped world), and the simulation benchmark's level of
# 2,000 bodies among 5,000 walls after 300 steps (every position to the bit).
# A change meant to alter results (new forest content, new physics) makes new
# references with:
#   same_results.sh KELVANE DATA PROBE --update
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
REFERENCE="$DATA/reference"
POSITIONS="$(dirname "$KELVANE")/bench/kelvane_sim_positions"
[ -x "$POSITIONS" ] || fail "no $POSITIONS: build the kelvane_sim_positions target"

write_forest_walk "$SCRATCH/walk.xml"

"$KELVANE" --headless --root "$REPO" --scene FORESTSTAGE --frames 1000 --fixed-step --seed 1 \
    --playback "$SCRATCH/walk.xml" --dump-scene "$SCRATCH/forest.xml" >"$SCRATCH/log" 2>&1 ||
    { cat "$SCRATCH/log"; fail "the forest walk did not replay"; }
# The engine logs to the same output; the positions are the "id x y" lines.
"$POSITIONS" 300 >"$SCRATCH/sim.out" || fail "the simulation level did not run"
grep -E '^[0-9]+ ' "$SCRATCH/sim.out" >"$SCRATCH/positions.txt"

if [ "${4:-}" = "--update" ]; then
    mkdir -p "$REFERENCE"
    cp "$SCRATCH/forest.xml" "$REFERENCE/forest_walk_dump.xml"
    cp "$SCRATCH/positions.txt" "$REFERENCE/simulation_positions_300.txt"
    echo "references written to $REFERENCE"
    exit 0
fi

cmp -s "$SCRATCH/forest.xml" "$REFERENCE/forest_walk_dump.xml" ||
    { diff "$REFERENCE/forest_walk_dump.xml" "$SCRATCH/forest.xml" | head -20
      fail "the forest walk ended in a different world"; }
cmp -s "$SCRATCH/positions.txt" "$REFERENCE/simulation_positions_300.txt" ||
    { diff "$REFERENCE/simulation_positions_300.txt" "$SCRATCH/positions.txt" | head -10
      fail "the simulation level's bodies ended elsewhere"; }
echo "PASS"
