# A player at the keyboard from the first splash screen to the forest: Space
# skips the splash screens, Enter on Play starts the intro, Space skips the
# intro through the transition screen. Replays call the actions directly;
# here the real keys pass the game's key gating. Each key is held until the
# game says the next scene is loaded.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)

drive_game "$(window_title "$REPO")" "
    ( set -e
      wait_until logged 1 'Scene NorhallLogo loaded'
      hold_until space logged 1 'Scene NEWESTMAINMENU loaded'
      hold_until Return logged 1 'Scene NewCutsceneIntro1 loaded'
      hold_until space logged 1 'Scene FORESTSTAGE loaded' )
    acted=\$?
    kill -TERM \$game
    wait \$game || exit
    exit \$acted" \
    --root "$REPO" --seed 1 --dump-scene "$SCRATCH/forest.xml"

[ "$(sed -n '2s/^<\([A-Za-z0-9]*\)>.*/\1/p' "$SCRATCH/forest.xml")" = FORESTSTAGE ] ||
    fail "the game was not in the forest when it closed"
# Skipped, not waited out: the timers would have shown these.
for scene in FMODLogo CorvikLogo NewCutsceneIntro2; do
    grep -q "Scene $scene loaded" "$SCRATCH/log" && fail "$scene showed: the keys did not skip it"
done
expect_contains "$SCRATCH/log" "Scene Transition loaded"
echo "PASS"
