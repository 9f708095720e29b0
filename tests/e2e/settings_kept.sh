# A player turns the music down in the main menu's audio settings, leaves the
# menu and quits with Escape; the next start, with the same user folder, shows
# the music knob where it was left, and the file lies in that folder alone.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
USER_DIR="$SCRATCH/player"

press() {  # key [times]
    for _ in $(seq "${2:-1}"); do
        xdotool keydown "$1"
        sleep 0.15
        xdotool keyup "$1"
        sleep 0.15
    done
}
declare -f press >>"$SCRATCH/actions.sh"

# Down twice to Settings, Enter opens the audio page; Down to the music row,
# three presses of Left from the shipped half, Down to Back, Enter, Escape.
drive_game "$(window_title "$REPO")" "
    wait_until logged 1 'Scene NEWESTMAINMENU loaded' || exit 1
    sleep 1
    press Down 2
    press Return
    sleep 0.5
    press Down
    press Left 3
    press Down 3
    press Return
    sleep 0.5
    press Escape" \
    --root "$REPO" --scene NEWESTMAINMENU --user-dir "$USER_DIR"

SETTINGS="$USER_DIR/settings.xml"
[ -f "$SETTINGS" ] || fail "no settings file in the user folder after the change"
expect_contains "$SETTINGS" 'Music="0.2"'
[ ! -e "$XDG_CONFIG_HOME/kelvane/settings.xml" ] || fail "--user-dir wrote the desktop's folder too"

# The next run opens the audio page and closes at once.
drive_game "$(window_title "$REPO")" "
    ( set -e
      wait_until logged 1 'Scene NEWESTMAINMENU loaded'
      sleep 1
      press Down 2
      press Return
      sleep 1
      import -window root \"$SCRATCH/again.png\" )
    acted=\$?
    kill -TERM \$game
    wait \$game || exit
    exit \$acted" \
    --root "$REPO" --scene NEWESTMAINMENU --user-dir "$USER_DIR" --dump-scene "$SCRATCH/menu.xml"

knob() {  # name: the knob's x in the dumped world
    sed -n "/<EntityID Name=\"$1\"/,/<\/Entity[0-9]*>/p" "$SCRATCH/menu.xml" |
        sed -n 's/.*<Position X="\([^"]*\)".*/\1/p' | head -n 1
}
[ -n "$(knob BGMSlider)" ] || fail "the audio settings were not open when the game closed"
# The knobs' track runs from 0 to 300, a tenth every 30.
[ "$(knob BGMSlider)" = 60 ] || fail "the music knob is at $(knob BGMSlider), not at two tenths (60)"
[ "$(knob SFXSlider)" = 210 ] || fail "the effects knob moved to $(knob SFXSlider) from 210"
echo "PASS"
