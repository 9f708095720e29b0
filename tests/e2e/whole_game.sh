# The whole game from the first splash screen to the credits, replayed from
# tests/e2e/data/whole-game.xml (written from whole-game.route beside it):
# the splash screens, the menu, the intro cutscenes, the forest, the dungeon
# fought through, the crystal caves, the lava fields, the ending cutscenes,
# the victory screen and the credits. At every stage its stages file lists
# the game must be in that scene, and at every level's way out the player
# must stand alive. Replayed twice to the end, it gives the same world.
source "$(dirname "$0")/lib.sh" "$@"
source "$(dirname "$0")/game_replays.bash"

frames=$(tail -n 1 "$RECORDINGS/whole-game-stages.txt" | cut -d ' ' -f 1)
# Under the sanitizers one replay to the credits walks the whole path; the
# stage checks, a replay to each stage, are the plain build's.
if [ -n "${KELVANE_WHOLE_GAME_ONCE:-}" ]; then
    replay_to whole-game "$frames" "$SCRATCH/first.xml"
    expect_equal "$(scene_of "$SCRATCH/first.xml")" Credits "the scene the replay ends in"
    echo "PASS"
    exit 0
fi

check_stages whole-game
cp "$SCRATCH/whole-game-last.xml" "$SCRATCH/first.xml"
expect_equal "$(scene_of "$SCRATCH/first.xml")" Credits "the scene the replay ends in"

replay_to whole-game "$frames" "$SCRATCH/second.xml"
cmp -s "$SCRATCH/first.xml" "$SCRATCH/second.xml" ||
    fail "the same recording gave two different worlds at the credits"
echo "PASS"
