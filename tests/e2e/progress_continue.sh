# A player reaches the dungeon and closes the game; started again
# with the same user folder, the game skips its splash screens into a main
# menu whose frame holds CONTINUE, and Enter there goes straight to the
# dungeon with the health recorded on entering it. A third start answers
# START's question with Yes and begins the intro.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
USER_DIR="$SCRATCH/player"
LIT="244 240 200"

# The width of the word in the main menu's frame: CONTINUE is eight letters,
# START five.
frame_word_width() {  # image
    local box left right
    box=$("$PROBE" "$1" 255 255 255 437 580 842 617) || return 1
    read -r left _ right _ _ <<<"$box"
    echo $((right - left))
}
start_framed() {
    shoot "$SCRATCH/now.png"
    [ "$(frame_word_width "$SCRATCH/now.png")" -lt 150 ]
}
declare -f frame_word_width start_framed >>"$SCRATCH/actions.sh"

player_health() {  # dump
    sed -n '/<Entity1>/,/<\/Entity1>/p' "$1" | sed -n 's/.*<Health Value="\([^"]*\)".*/\1/p' |
        head -n 1
}

# The dungeon for a moment, then the window closes.
drive_game "$(window_title "$REPO")" "
    wait_until logged 1 'Scene DUNGEONSTAGE loaded'
    acted=\$?
    sleep 1
    kill -TERM \$game
    wait \$game || exit
    exit \$acted" \
    --root "$REPO" --scene DUNGEONSTAGE --user-dir "$USER_DIR"

PROGRESS="$USER_DIR/progress.xml"
[ -f "$PROGRESS" ] || fail "no progress file in the user folder after entering the dungeon"
expect_contains "$PROGRESS" 'Level="DUNGEONSTAGE"'
recorded=$(sed -n 's/.* Health="\([0-9]*\)".*/\1/p' "$PROGRESS")
[ -n "$recorded" ] || fail "the progress records no health"

# From the first splash screen, as a player starts the game.
drive_game "$(window_title "$REPO")" "
    ( set -e
      wait_until logged 1 'Scene NorhallLogo loaded'
      hold_until space logged 1 'Scene NEWESTMAINMENU loaded'
      IMAGE='0 0 1279 719'
      wait_until pixel_is 640 568 '$LIT'
      sleep 0.5
      shoot \"\$SCRATCH/menu.png\"
      hold_until Return logged 1 'Scene DUNGEONSTAGE loaded'
      sleep 1 )
    acted=\$?
    kill -TERM \$game
    wait \$game || exit
    exit \$acted" \
    --root "$REPO" --user-dir "$USER_DIR" --dump-scene "$SCRATCH/continued.xml"

[ "$(sed -n '2s/^<\([A-Za-z0-9]*\)>.*/\1/p' "$SCRATCH/continued.xml")" = DUNGEONSTAGE ] ||
    fail "CONTINUE did not lead to the dungeon"
grep -q "Scene NewCutsceneIntro1 loaded" "$SCRATCH/log" && fail "CONTINUE started a new game"
width=$(frame_word_width "$SCRATCH/menu.png") || fail "no word in the menu's frame"
[ "$width" -gt 180 ] || fail "the frame's word is $width pixels wide: not CONTINUE"
[ "$(player_health "$SCRATCH/continued.xml")" = "$recorded" ] ||
    fail "the player's health is $(player_health "$SCRATCH/continued.xml"), not the $recorded recorded"

# Down to START, Enter asks, Enter says Yes.
drive_game "$(window_title "$REPO")" "
    ( set -e
      IMAGE='0 0 1279 719'
      wait_until logged 1 'Scene NEWESTMAINMENU loaded'
      sleep 1
      hold_until Down start_framed
      hold_until Return pixel_is 640 360 '47 58 72'
      sleep 0.5
      shoot \"\$SCRATCH/question.png\"
      grep -q 'Scene NewCutsceneIntro1 loaded' \"\$log\" && exit 1
      hold_until Return logged 1 'Scene NewCutsceneIntro1 loaded' )
    acted=\$?
    kill -TERM \$game
    wait \$game || exit
    exit \$acted" \
    --root "$REPO" --scene NEWESTMAINMENU --user-dir "$USER_DIR"
# The question's panel, in the quit box's colours, over the menu.
expect_pixel "$SCRATCH/question.png" 640 360 "47 58 72" "the middle of START's question"
expect_pixel "$SCRATCH/question.png" 510 430 "$LIT" "the highlighted Yes"
probes_passed
echo "PASS"
