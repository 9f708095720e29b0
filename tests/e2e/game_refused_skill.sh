# A player at the keyboard in the crystal caves, started on their own with an
# empty adrenaline meter: Q asks for the ice shield, which the meter cannot
# pay for, and the adrenaline bar flashes red, then shows as before.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
# A point of the adrenaline bar's body in the 1280 by 720 window.
export BAR="150 75"

bar_is_red() {
    local r g b
    shoot "$SCRATCH/now.png"
    read -r r g b <<<"$("$PROBE" "$SCRATCH/now.png" $BAR)"
    [ "$r" -gt 40 ] && [ "$g" -lt 10 ] && [ "$b" -lt 10 ]
}
bar_is_plain() {
    local r g b
    shoot "$SCRATCH/now.png"
    read -r r g b <<<"$("$PROBE" "$SCRATCH/now.png" $BAR)"
    [ "$g" -gt 30 ]
}
# The flash lasts a moment: each try is a fresh press, looked at while the
# key is still down.
press_q_and_look() {
    xdotool keydown q
    sleep 0.05
    bar_is_red && cp "$SCRATCH/now.png" "$SCRATCH/red.png"
    local red=$?
    xdotool keyup q
    sleep 0.1
    return $red
}

declare -f bar_is_red bar_is_plain press_q_and_look >>"$SCRATCH/actions.sh"

drive_game "$(window_title "$REPO")" "
    ( set -e
      wait_until logged 1 'Scene NEWCRYSTALMAP4 loaded'
      wait_until bar_is_plain
      wait_until press_q_and_look
      wait_until bar_is_plain )
    acted=\$?
    kill -TERM \$game
    wait \$game || exit
    exit \$acted" \
    --root "$REPO" --scene NEWCRYSTALMAP4 --seed 1 --dump-scene "$SCRATCH/caves.xml"

[ -f "$SCRATCH/red.png" ] || fail "the adrenaline bar never flashed"
echo "PASS"
