# Shared by the game replays (sourced after lib.sh, not a test): replaying a
# recording of tests/e2e/data to a frame, its stages file, and reading dumps.
REPO=$(cd "$DATA/../.." && pwd)
RECORDINGS=$(cd "$(dirname "${BASH_SOURCE[0]}")/data" && pwd)

# Replays recording NAME for FRAMES frames and dumps the world to DUMP.
replay_to() {  # name frames dump [options]
    local name=$1 frames=$2 dump=$3
    shift 3
    "$KELVANE" --headless --root "$REPO" --fixed-step --seed 1 --frames "$frames" "$@" \
        --playback "$RECORDINGS/$name.xml" --dump-scene "$dump" >"$SCRATCH/log" 2>&1 ||
        { tail -n 20 "$SCRATCH/log"; fail "the replay of $name stopped before frame $frames"; }
}

# The frame count of the first stage WORD VALUE of recording NAME.
stage_frames() {  # name word value
    local frames
    frames=$(awk -v word="$2" -v value="$3" '$2 == word && $3 == value { print $1; exit }' \
        "$RECORDINGS/$1-stages.txt")
    [ -n "$frames" ] || fail "$1 has no stage $2 $3"
    echo "$frames"
}

scene_of() {  # dump: its root element, the scene the world was in
    sed -n '2s/^<\([A-Za-z0-9]*\)>$/\1/p' "$1"
}

# The dumped entity named NAME, from its start tag to its end tag.
entity_block() {  # dump name
    awk -v name="$2" '
        /^  <Entity[0-9]+>$/ { block = ""; inside = 1 }
        inside { block = block $0 "\n" }
        /^  <\/Entity[0-9]+>$/ { if (index(block, "Name=\"" name "\"")) printf "%s", block; inside = 0 }
    ' "$1"
}

player_health() {  # dump
    entity_block "$1" Player | sed -n 's/.*<Health Value="\([^"]*\)".*/\1/p' | head -n 1
}

expect_equal() {  # seen wanted what
    [ "$1" = "$2" ] || fail "$3: '$1', not '$2'"
}

# Replays recording NAME to each of its scene and alive stages and checks
# the scene there, and for alive that the player stands with health left.
# The last dump stays as $SCRATCH/NAME-last.xml.
check_stages() {  # name [options]
    local name=$1 frames word value
    shift
    while read -r frames word value; do
        [ "$word" = scene ] || [ "$word" = alive ] || continue
        replay_to "$name" "$frames" "$SCRATCH/$name-last.xml" "$@"
        expect_equal "$(scene_of "$SCRATCH/$name-last.xml")" "$value" "the scene after $frames frames of $name"
        if [ "$word" = alive ]; then
            local health
            health=$(player_health "$SCRATCH/$name-last.xml")
            awk -v h="$health" 'BEGIN { exit !(h > 0) }' ||
                fail "the player should be alive in $value after $frames frames of $name, health '$health'"
        fi
    done <"$RECORDINGS/$name-stages.txt"
}
