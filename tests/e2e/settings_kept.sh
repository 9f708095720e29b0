# A player turns the music down in the main menu's audio settings, makes the
# window smaller and closes it; the next start, with the same user folder,
# opens the window at that size and shows the music knob where it was left,
# and the file lies in that folder alone.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
USER_DIR="$SCRATCH/player"
SETTINGS="$USER_DIR/settings.xml"
PANEL="47 58 72"

# A press held long enough for a frame of a loaded machine to see it.
press() {  # key [times]
    for _ in $(seq "${2:-1}"); do
        xdotool keydown "$1"
        sleep 0.3
        xdotool keyup "$1"
        sleep 0.2
    done
}
kept() {  # text: the settings file holds it
    grep -qF -- "$1" "$SETTINGS" 2>/dev/null
}
declare -f press >>"$SCRATCH/actions.sh"
declare -f kept | sed "s|\$SETTINGS|$SETTINGS|" >>"$SCRATCH/actions.sh"

# Down twice to Settings, Enter opens the audio page; Down to the music row,
# where each Left is kept as soon as it is pressed.
drive_game "$(window_title "$REPO")" "
    ( set -e
      IMAGE='0 0 1279 719'
      wait_until logged 1 'Scene NEWESTMAINMENU loaded'
      sleep 1
      press Down 2
      hold_until Return pixel_is 200 600 '$PANEL'
      sleep 0.5
      press Down
      for music in 0.4 0.3 0.2; do
          hold_until Left kept \"Music=\\\"\$music\\\"\"
          sleep 0.3
      done
      xdotool windowsize \$window 1024 576
      sleep 1 )
    acted=\$?
    kill -TERM \$game
    wait \$game || exit
    exit \$acted" \
    --root "$REPO" --scene NEWESTMAINMENU --user-dir "$USER_DIR"

expect_contains "$SETTINGS" 'Music="0.2"'
expect_contains "$SETTINGS" 'Width="1024" Height="576"'
[ ! -e "$XDG_CONFIG_HOME/kelvane/settings.xml" ] || fail "--user-dir wrote the desktop's folder too"

# The next run opens the audio page and closes.
drive_game "$(window_title "$REPO")" "
    ( set -e
      IMAGE='0 0 1023 575'
      wait_until logged 1 'Scene NEWESTMAINMENU loaded'
      sleep 1
      xdotool getwindowgeometry \$window >\"$SCRATCH/geometry\"
      press Down 2
      hold_until Return pixel_is 160 480 '$PANEL'
      sleep 0.5 )
    acted=\$?
    kill -TERM \$game
    wait \$game || exit
    exit \$acted" \
    --root "$REPO" --scene NEWESTMAINMENU --user-dir "$USER_DIR" --dump-scene "$SCRATCH/menu.xml"

expect_contains "$SCRATCH/geometry" "Geometry: 1024x576"
knob() {  # name: the knob's x in the dumped world
    sed -n "/<EntityID Name=\"$1\"/,/<\/Entity[0-9]*>/p" "$SCRATCH/menu.xml" |
        sed -n 's/.*<Position X="\([^"]*\)".*/\1/p' | head -n 1
}
[ -n "$(knob BGMSlider)" ] || fail "the audio settings were not open when the game closed"
# The knobs' track runs from 0 to 300, a tenth every 30.
[ "$(knob BGMSlider)" = 60 ] || fail "the music knob is at $(knob BGMSlider), not at two tenths (60)"
[ "$(knob SFXSlider)" = 210 ] || fail "the effects knob moved to $(knob SFXSlider) from 210"
echo "PASS"
