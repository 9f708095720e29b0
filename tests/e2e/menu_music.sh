# The main menu's music is heard, and turning the music down to nothing on the
# audio settings page silences it: the sound written to a file starts loud and
# ends in silence.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$SCRATCH/sound.raw" \
    run_virtual --root "$REPO" --scene NEWESTMAINMENU --frames 240 --fixed-step --seed 1 \
    --playback "$DATA/menus/menu_silence.xml" >"$SCRATCH/log" 2>&1 ||
    { cat "$SCRATCH/log"; fail "the main menu did not run"; }
size=$(stat -c %s "$SCRATCH/sound.raw")
[ "$size" -gt 0 ] || fail "no sound was written"
tenth=$((size / 10))
# How soon the music starts, and how much silence the device writes before
# it, depends on the machine's speed; the first half is sure to hold some.
loud=$(head -c "$((size / 2))" "$SCRATCH/sound.raw" | tr -d '\000' | wc -c)
[ "$loud" -gt 0 ] ||
    fail "the main menu's music was not heard before the volume went down"
loud=$(tail -c "$tenth" "$SCRATCH/sound.raw" | tr -d '\000' | wc -c)
[ "$loud" -eq 0 ] ||
    fail "the music still played after its volume went down to nothing"
echo "PASS"
