# A replay in the browser ends in the world the desktop program ends in: the
# forest walk of the desktop's same-results test (the opening dialogue, then
# right, down, left and up with an attack every twenty frames, into walls and
# enemies), replayed with the same seed and fixed step in headless Chromium
# and in the native program, gives byte-identical dumps.
source "$(dirname "$0")/lib.sh" "$@"

{
    echo "<walk>"
    index=0
    add() {  # frame action
        index=$((index + 1))
        printf '  <Frame%d Time="%.3f" Action="%s"/>\n' "$index" \
            "$(awk -v f="$1" 'BEGIN { print f / 60 }')" "$2"
    }
    for frame in 10 20 30 40 50; do add "$frame" DialogueForestSelection; done
    for frame in $(seq 60 899); do
        case $(((frame - 60) / 210)) in
            0) add "$frame" PlayerMoveRight ;;
            1) add "$frame" PlayerMoveDown ;;
            2) add "$frame" PlayerMoveLeft ;;
            *) add "$frame" PlayerMoveUp ;;
        esac
        [ $((frame % 20)) -eq 0 ] && add "$frame" PlayerAttack
    done
    echo "  <FrameSize Value=\"$index\"/>"
    echo '  <EndTimer Value="1000"/>'
    echo "</walk>"
} >"$SCRATCH/walk.xml"

options=(--scene FORESTSTAGE --frames 1000 --fixed-step --seed 1)
"$KELVANE" --headless --root "$REPO" "${options[@]}" --playback "$SCRATCH/walk.xml" \
    --dump-scene "$SCRATCH/native.xml" >"$SCRATCH/native.log" 2>&1 ||
    { cat "$SCRATCH/native.log"; fail "the native program did not replay the walk"; }

serve
cp "$SCRATCH/walk.xml" "$SITE/walk.xml"
run_headless "scene=FORESTSTAGE&frames=1000&fixed-step&seed=1&playback=walk.xml&dump-scene" \
    >"$SCRATCH/page.html"
[ "$(exit_status_of "$SCRATCH/page.html")" = 0 ] ||
    { tail -n 20 "$SCRATCH/console.log"; fail "the page did not run the replay to its end"; }
dump_of "$SCRATCH/page.html" >"$SCRATCH/browser.xml"
cmp -s "$SCRATCH/native.xml" "$SCRATCH/browser.xml" ||
    { diff "$SCRATCH/native.xml" "$SCRATCH/browser.xml" | head -20
      fail "the browser's replay ended in a different world"; }
echo "PASS"
