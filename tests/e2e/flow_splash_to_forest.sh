# From the first splash screen to the forest, through the main menu and the
# five intro cutscenes: once waiting out every timer, once skipping each
# screen with the key a player would press. Hand-written recordings stand
# in for the keys; each run ends by writing the world, whose root names the
# scene the player is in.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)

# recording NAME "FRAME ACTION"...: a replay runs the action of key FRAME/60 s
# in frame FRAME.
recording() {
    local name=$1 index=0 frame action
    shift
    {
        echo "<$name>"
        echo "  <FrameSize Value=\"$#\"/>"
        for entry in "$@"; do
            read -r frame action <<<"$entry"
            index=$((index + 1))
            printf '  <Frame%d Time="%.3f" Action="%s"/>\n' "$index" \
                "$(awk -v f="$frame" 'BEGIN { print f / 60 }')" "$action"
        done
        echo "  <EndTimer Value=\"1000\"/>"
        echo "</$name>"
    } >"$SCRATCH/$name.xml"
}

# scene_after RECORDING FRAMES: the scene the replay is in after FRAMES frames.
scene_after() {
    "$KELVANE" --headless --root "$REPO" --fixed-step --seed 1 --frames "$2" \
        --playback "$SCRATCH/$1.xml" --dump-scene "$SCRATCH/dump.xml" >"$SCRATCH/log" 2>&1 ||
        { cat "$SCRATCH/log"; fail "the replay of $1 stopped before frame $2"; }
    sed -n '2s/^<\([A-Za-z0-9]*\)>.*/\1/p' "$SCRATCH/dump.xml"
}

expect_scene() {  # recording frames scene why
    local seen
    seen=$(scene_after "$1" "$2")
    [ "$seen" = "$3" ] || fail "after $2 frames of $1 the game is in '$seen', not $3: $4"
}

# Waiting: three 3-second splash screens (a frame to start each timer, one to
# end it, one to change scene), Enter on Play at frame 600, then cutscenes of
# 4, 4, 6, 4 and 3 seconds.
recording waited "600 MainMenuEnterSelection"
expect_scene waited 540 CorvikLogo "the third splash screen shows until about frame 546"
expect_scene waited 590 NEWESTMAINMENU "the splash screens lead to the main menu"
expect_scene waited 830 NewCutsceneIntro1 "Play opens the first cutscene for four seconds"
expect_scene waited 1430 NewCutsceneIntro3 "the third cutscene lasts six seconds"
expect_scene waited 1850 NewCutsceneIntro5 "the last cutscene shows until about frame 1870"
expect_scene waited 1900 FORESTSTAGE "the last cutscene opens the forest"

# Skipping: Space on the first splash screen goes to the menu, Enter plays,
# Space in the first cutscene goes through the transition screen to the
# forest.
recording skipped "20 IntroSceneSkip" "40 MainMenuEnterSelection" "60 CutsceneSkip"
expect_scene skipped 30 NEWESTMAINMENU "Space skips the splash screens"
expect_scene skipped 50 NewCutsceneIntro1 "Enter on Play starts the intro"
expect_scene skipped 100 FORESTSTAGE "Space skips the intro, through the transition screen"

# The same skips in a window: the forest shows, with its opening dialogue
# box along the bottom of the view.
run_virtual --root "$REPO" --fixed-step --seed 1 --frames 100 --playback "$SCRATCH/skipped.xml" \
    --screenshot "$SCRATCH/forest.png" --dump-scene "$SCRATCH/window.xml" >"$SCRATCH/log" 2>&1 ||
    { cat "$SCRATCH/log"; fail "the replay in a window failed"; }
[ "$(sed -n '2s/^<\([A-Za-z0-9]*\)>.*/\1/p' "$SCRATCH/window.xml")" = FORESTSTAGE ] ||
    fail "the replay in a window did not reach the forest"
expect_pixel "$SCRATCH/forest.png" 100 650 "0 0 0" "the opening dialogue box, bottom left"
expect_pixel "$SCRATCH/forest.png" 650 395 "32 178 162" "the player's tunic, at the centre"
probes_passed
echo "PASS"
