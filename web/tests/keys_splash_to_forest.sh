# A player in a real Chromium window, at the keyboard, from the first splash
# screen to the forest: Space skips the splash screens, Enter on Play starts
# the intro, Space skips it and turns the opening dialogue's pages, and the
# forest shows as on the desktop; then the right arrow walks the player,
# which the camera follows, so the clearing's rock slides left on screen.
source "$(dirname "$0")/lib.sh" "$@"

serve
{
    echo '#!/bin/sh'
    # --test-type keeps the warning about --no-sandbox from taking the top of
    # the page.
    printf '%q ' exec "${CHROMIUM[@]}" --test-type --app="$URL" --window-size=1280,720 \
        --window-position=0,0 --enable-logging=stderr --v=0
} >"$SCRATCH/browser"
chmod +x "$SCRATCH/browser"
KELVANE="$SCRATCH/browser"

ROCK="123 126 116"
# The opening dialogue's box is black where its text is not.
dialogue_open() {
    pixel_is 60 660 "0 0 0"
}
# The left edge of the rock on screen.
rock_left() {
    shoot "$SCRATCH/now.png"
    "$PROBE" "$SCRATCH/now.png" $ROCK | cut -d ' ' -f 1
}
rock_left_of() {  # x
    local now
    now=$(rock_left) && [ -n "$now" ] && [ "$now" -lt "$1" ]
}
declare -f dialogue_open rock_left rock_left_of >>"$SCRATCH/actions.sh"

drive_game Kelvane "
    ( set -e
      ROCK='$ROCK'
      wait_until logged 1 'Scene NorhallLogo loaded'
      hold_until space logged 1 'Scene NEWESTMAINMENU loaded'
      hold_until Return logged 1 'Scene NewCutsceneIntro1 loaded'
      hold_until space logged 1 'Scene FORESTSTAGE loaded'
      wait_until dialogue_open
      for page in \$(seq 20); do
          dialogue_open || break
          # A press must last a frame for the game to see it.
          xdotool keydown space
          sleep 0.3
          xdotool keyup space
          sleep 0.3
      done
      ! dialogue_open
      shoot '$SCRATCH/forest.png'
      start=\$(rock_left)
      hold_until Right rock_left_of \$((start - 32))
      shoot '$SCRATCH/walked.png' )
    acted=\$?
    kill -TERM \$game
    wait \$game
    exit \$acted"

expect_pixel "$SCRATCH/forest.png" 650 395 "32 178 162" "the player's tunic, at the centre"
expect_pixel "$SCRATCH/forest.png" 640 370 "240 194 154" "the player's face"
expect_pixel "$SCRATCH/forest.png" 760 320 "79 125 58" "grass of the starting clearing"
expect_pixel "$SCRATCH/forest.png" 900 460 "181 143 88" "the path leading right"
expect_pixel "$SCRATCH/forest.png" 300 100 "44 86 51" "tree canopy around the clearing"
probes_passed
# The camera keeps the walking player, in its tunic's colour, at the centre.
"$PROBE" "$SCRATCH/walked.png" 32 178 162 560 300 720 460 >/dev/null ||
    fail "the walking player is not at the centre of the screen"
# Skipped, not waited out: the timers would have shown these.
for scene in FMODLogo CorvikLogo; do
    grep -q "Scene $scene loaded" "$SCRATCH/log" && fail "$scene showed: the keys did not skip it"
done
echo "PASS"
