# A golem's strike takes the player's last 5 health: the death plays and the
# defeat screen follows. God mode, or a dash over the strike, keeps the
# player alive in the level.
source "$(dirname "$0")/combat_replays.bash" "$@"

replay Doom standing.xml 240 1 "$SCRATCH/dead.xml"
expect_equal "$(scene_of "$SCRATCH/dead.xml")" NEWDEFEAT2 "the scene after the death"

for recording in god_mode.xml dash.xml; do
    replay Doom "$recording" 240 1 "$SCRATCH/alive.xml"
    expect_equal "$(scene_of "$SCRATCH/alive.xml")" Doom "the scene with $recording"
    expect_equal "$(value_of "$SCRATCH/alive.xml" Player Health Value)" 5 "health with $recording"
done
echo "PASS"
