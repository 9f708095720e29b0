# Sprites wholly outside the view are not drawn, and nothing else changes: the
# forest at its start and after the camera has followed the player right and
# down give the same pictures, pixel for pixel, with culling on and off.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)

# The opening dialogue's five pages, then right and down.
{
    echo "<walk>"
    index=0
    for frame in 10 20 30 40 50; do
        index=$((index + 1))
        printf '  <Frame%d Time="%.3f" Action="DialogueForestSelection"/>\n' "$index" \
            "$(awk -v f="$frame" 'BEGIN { print f / 60 }')"
    done
    for frame in $(seq 60 299); do
        index=$((index + 1))
        action=PlayerMoveRight
        [ "$frame" -ge 200 ] && action=PlayerMoveDown
        printf '  <Frame%d Time="%.3f" Action="%s"/>\n' "$index" \
            "$(awk -v f="$frame" 'BEGIN { print f / 60 }')" "$action"
    done
    echo "  <FrameSize Value=\"$index\"/>"
    echo '  <EndTimer Value="1000"/>'
    echo "</walk>"
} >"$SCRATCH/walk.xml"

shoot() {  # frames screenshot [environment...]
    local frames=$1 shot=$2
    shift 2
    env "$@" xvfb-run -a -s "-screen 0 1280x720x24" "$KELVANE" --root "$REPO" \
        --scene FORESTSTAGE --frames "$frames" --fixed-step --seed 1 \
        --playback "$SCRATCH/walk.xml" --screenshot "$shot" >"$SCRATCH/log" 2>&1 ||
        { cat "$SCRATCH/log"; fail "the forest did not run for $shot"; }
}

for frames in 30 320; do
    shoot "$frames" "$SCRATCH/culled-$frames.png"
    shoot "$frames" "$SCRATCH/whole-$frames.png" KELVANE_NO_CULLING=1
    cmp -s "$SCRATCH/culled-$frames.png" "$SCRATCH/whole-$frames.png" ||
        fail "after $frames frames the picture differs with culling on and off"
done
cmp -s "$SCRATCH/culled-30.png" "$SCRATCH/culled-320.png" &&
    fail "the camera did not move: both pictures are the same"
echo "PASS"
