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

# The opening dialogue's five pages, then right, down, left and up with an
# attack every twenty frames.
{
    echo "<walk>"
    index=0
    add() {  # frame action
        index=$((index + 1))
        printf '  <Frame%d Time="%.3f" Action="%s"/>\n' "$index" \
            "$(awk -v f="$1" 'BEGIN { print f / 60 }')" "$2"
    }
    for frame in 10 20 30 40 50; do add "$frame" DialogueForestSelection; done
    for frame in $(seq 60 899); do
        case $(((frame - 60) / 210)) in
            0) add "$frame" PlayerMoveRight ;;
            1) add "$frame" PlayerMoveDown ;;
            2) add "$frame" PlayerMoveLeft ;;
            *) add "$frame" PlayerMoveUp ;;
        esac
        [ $((frame % 20)) -eq 0 ] && add "$frame" PlayerAttack
    done
    echo "  <FrameSize Value=\"$index\"/>"
    echo '  <EndTimer Value="1000"/>'
    echo "</walk>"
} >"$SCRATCH/walk.xml"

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
