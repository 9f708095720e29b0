# A player at the keyboard moves Pause from P to K on the main menu's
# controls page, then plays: in the forest K opens the pause menu and P no
# longer does. Down twice to Settings, Enter, Left twice past the options
# page to the controls page, Down to the Pause row, Enter, K. The next start,
# with the same user folder, still pauses on K.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
PAUSE_FRAME="27 32 39"
USER_DIR="$SCRATCH/player"

# Held and let go long enough for a slow frame of the software renderer to
# see both.
press() {  # key [times]
    for _ in $(seq "${2:-1}"); do
        xdotool keydown "$1"
        sleep 0.3
        xdotool keyup "$1"
        sleep 0.3
    done
}
# In the forest: Space pages the opening dialogue until K opens the pause
# menu; Escape closes it, and P held for two seconds leaves it closed.
pause_on_k_only() {
    local page press
    for page in $(seq 20); do
        WAIT_SECONDS=3 hold_until k pixel_is 142 360 "$PAUSE_FRAME" && break
        xdotool keydown space; sleep 1; xdotool keyup space
    done
    pixel_is 142 360 "$PAUSE_FRAME" || return 1
    for press in $(seq 4); do
        WAIT_SECONDS=2 hold_until Escape pause_closed && break
    done
    pause_closed || return 1
    xdotool keydown p; sleep 2; xdotool keyup p
    pause_closed
}
pause_closed() { ! pixel_is 142 360 "$PAUSE_FRAME"; }
declare -f press pause_on_k_only pause_closed >>"$SCRATCH/actions.sh"
echo "PAUSE_FRAME='$PAUSE_FRAME'" >>"$SCRATCH/actions.sh"

drive_game "$(window_title "$REPO")" "
    ( set -e
      IMAGE='0 0 1279 719'
      wait_until logged 1 'Scene NEWESTMAINMENU loaded'
      sleep 1
      press Down 2
      hold_until Return logged 1 'UI preset AUDIOSETTINGS loaded'
      hold_until Left logged 1 'UI preset OPTIONSETTINGS loaded'
      sleep 0.5
      hold_until Left logged 1 'UI preset CONTROLSETTINGS loaded'
      press Down 12
      press Return
      sleep 0.5
      hold_until k logged 1 'Pause is bound to K'
      sleep 0.5
      shoot \"\$SCRATCH/controls.png\"
      press Down 2
      press Return
      press Up 2
      hold_until Return logged 1 'Scene NewCutsceneIntro1 loaded'
      hold_until space logged 1 'Scene FORESTSTAGE loaded'
      pause_on_k_only )
    acted=\$?
    kill -TERM \$game
    wait \$game || exit
    exit \$acted" \
    --root "$REPO" --scene NEWESTMAINMENU --seed 1 --user-dir "$USER_DIR"

drive_game "$(window_title "$REPO")" "
    ( set -e
      IMAGE='0 0 1279 719'
      wait_until logged 1 'Scene FORESTSTAGE loaded'
      pause_on_k_only )
    acted=\$?
    kill -TERM \$game
    wait \$game || exit
    exit \$acted" \
    --root "$REPO" --scene FORESTSTAGE --seed 1 --user-dir "$USER_DIR"

# The page highlights the Pause row, the twelfth action under the tab row.
read -r _ top _ bottom _ <<<"$("$PROBE" "$SCRATCH/controls.png" 244 240 200 0 0 1279 719)" ||
    fail "the controls page shows no highlight"
[ "$top" -ge 525 ] && [ "$bottom" -le 562 ] ||
    fail "the highlight ($top to $bottom) is not on the Pause row"
echo "PASS"
