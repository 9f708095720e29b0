# A player at the keyboard in the main menu's audio settings: from the
# shipped effects volume of 0.7, six presses of Left leave one tenth, and the
# effects knob shows that tenth, not zero.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)

# Each key is held for a few frames, then let go for a few.
press() {  # key [times]
    for _ in $(seq "${2:-1}"); do
        xdotool keydown "$1"
        sleep 0.15
        xdotool keyup "$1"
        sleep 0.15
    done
}
declare -f press >>"$SCRATCH/actions.sh"

# Down twice to Settings, Enter opens the audio page, Down twice to the
# effects row.
drive_game "$(window_title "$REPO")" "
    ( set -e
      wait_until logged 1 'Scene NEWESTMAINMENU loaded'
      sleep 1
      press Down 2
      press Return
      sleep 0.5
      press Down 2
      press Left 6
      sleep 0.5 )
    acted=\$?
    kill -TERM \$game
    wait \$game || exit
    exit \$acted" \
    --root "$REPO" --scene NEWESTMAINMENU --seed 1 --dump-scene "$SCRATCH/menu.xml"

knob() {  # name: the knob's x in the dumped world
    sed -n "/<EntityID Name=\"$1\"/,/<\/Entity[0-9]*>/p" "$SCRATCH/menu.xml" |
        sed -n 's/.*<Position X="\([^"]*\)".*/\1/p' | head -n 1
}
[ -n "$(knob SFXSlider)" ] || fail "the audio settings were not open when the game closed"
# The knobs' track runs from 0 to 300, a tenth every 30.
[ "$(knob SFXSlider)" = 30 ] || fail "the effects knob is at $(knob SFXSlider), not at one tenth (30)"
[ "$(knob BGMSlider)" = 150 ] || fail "the music knob moved to $(knob BGMSlider) from 150"
echo "PASS"
