# Two ways to lose the dungeon, and Retry after each. Replayed from the
# dungeon's start, the recordings in tests/e2e/data (written from the .route
# files beside them) stop at the points their stages files list:
# - collapse: the dead end's three pages, then ten cracked walls of which
#   six can go with the dungeon standing; the seventh brings it down into
#   the defeat screen;
# - death: walking into the first room's golem until it wins.
# Retry leads back to the dungeon as it was at the start.
source "$(dirname "$0")/lib.sh" "$@"
source "$(dirname "$0")/game_replays.bash"

# Replays the dungeon recording NAME to its stage WORD VALUE; the dump is
# $SCRATCH/NAME-VALUE.xml.
dungeon_at() {  # name word value
    local frames
    frames=$(stage_frames "$1" "$2" "$3")
    replay_to "$1" "$frames" "$SCRATCH/$1-$3.xml" --scene DUNGEONSTAGE
    echo "$SCRATCH/$1-$3.xml"
}

dialogue_of() {  # dump: the dungeon dialogue's visibility and text
    entity_block "$1" DungeonDialogueText |
        sed -n 's/.*<Invisible State="\([a-z]*\)".*/\1/p; s/.*<Content Text="\([^"]*\)".*/\1/p' | paste -sd '|'
}

walls_standing() {  # dump
    grep -c '<Type Value="BreakableWall"' "$1"
}

dump=$(dungeon_at dungeon-collapse mark dead-end-page-0)
expect_equal "$(dialogue_of "$dump")" "false|A dead end?.." "the dialogue at the dead end"
dump=$(dungeon_at dungeon-collapse mark dead-end-read)
expect_equal "$(dialogue_of "$dump")" "true|Maybe I can break them.." "the dialogue after three pages"

for expected in "four-walls 6" "six-walls 4" "seven-walls 3"; do
    read -r mark standing <<<"$expected"
    dump=$(dungeon_at dungeon-collapse mark "$mark")
    expect_equal "$(scene_of "$dump")" DUNGEONSTAGE "the scene at $mark"
    expect_equal "$(walls_standing "$dump")" "$standing" "cracked walls standing at $mark"
done

for name in dungeon-collapse dungeon-death; do
    check_stages "$name" --scene DUNGEONSTAGE
    # Retried: every wall stands again, and the player is back at the start
    # with full health.
    dump=$SCRATCH/$name-last.xml
    expect_equal "$(walls_standing "$dump")" 10 "cracked walls standing after Retry ($name)"
    expect_equal "$(entity_position "$dump" 1)" "-496 -334" "the player's place after Retry ($name)"
    expect_equal "$(player_health "$dump")" 100 "the player's health after Retry ($name)"
done
echo "PASS"
