# The pause menu of the forest, driven by hand-written recordings: it opens,
# the highlight moves down to Settings, Enter opens the settings page, the
# music volume goes up to full (the knob moves to the end of its track), Esc
# leaves the settings and Back closes the menu again.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
RECORDINGS="$DATA/menus"

# The value of an attribute of an element of one entity of a dumped world.
entity_value() {  # dump entity-name element attribute
    awk -v name="$2" '/<Entity[0-9]+>/ { block = "" } { block = block $0 "\n" }
        /<\/Entity[0-9]+>/ && block ~ "EntityID Name=\"" name "\"" { print block }' "$1" |
        sed -n "s/.*<$3 $4=\"\([^\"]*\)\".*/\1/p" | head -n 1
}

"$KELVANE" --headless --root "$REPO" --scene FORESTSTAGE --frames 400 --fixed-step --seed 1 \
    --playback "$RECORDINGS/pause_settings.xml" --dump-scene "$SCRATCH/after.xml" \
    >"$SCRATCH/log" 2>&1 || { cat "$SCRATCH/log"; fail "the pause menu replay failed"; }

[ "$(entity_value "$SCRATCH/after.xml" PMSliderBGM Offset Vec2DValue)" = "-172 0" ] ||
    fail "the music knob did not reach the end of its track: $(entity_value "$SCRATCH/after.xml" PMSliderBGM Offset Vec2DValue)"
[ "$(entity_value "$SCRATCH/after.xml" Window AnimationState CurrentState)" = "SliderSettingsClose" ] ||
    fail "the window did not close on the settings page"
for button in Back Character Instruction Settings Quit; do
    [ "$(entity_value "$SCRATCH/after.xml" "${button}Button" AnimationState CurrentState)" = "${button}Disappear" ] ||
        fail "the $button button did not slide out when the menu closed"
done

# Half way, the settings page is on screen: the Settings button clicked, the
# full-screen row selected, the music knob at the configured half volume.
run_virtual --root "$REPO" --scene FORESTSTAGE --frames 180 --fixed-step --seed 1 \
    --playback "$RECORDINGS/pause_open.xml" --screenshot "$SCRATCH/pause.png" \
    >"$SCRATCH/log" 2>&1 || { cat "$SCRATCH/log"; fail "the pause menu did not show"; }
expect_pixel "$SCRATCH/pause.png" 720 160 "244 240 200" "the clicked Settings button's light frame"
expect_pixel "$SCRATCH/pause.png" 640 160 "67 82 106" "the Instruction button, not lit"
expect_pixel "$SCRATCH/pause.png" 253 275 "244 240 200" "the underline of the selected full-screen row"
expect_pixel "$SCRATCH/pause.png" 355 360 "233 228 216" "the music knob, half way along its track"
probes_passed
echo "PASS"
