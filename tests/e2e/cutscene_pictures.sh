# The cutscenes' pictures are pixel art drawn hard-edged at any window size
# (a blurred magnification mixes thousands of in-between colours into the
# few of the palette), and each panel shows its first picture for its time:
# the second ending shows the room with the television on for four seconds
# before the dark one.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
SCREEN="95 184 216"  # the television's screen, on

shot() {  # root scene frames file
    xvfb-run -a -s "-screen 0 1300x800x24" "$KELVANE" --root "$1" --scene "$2" --frames "$3" \
        --fixed-step --seed 1 --screenshot "$4" >"$SCRATCH/log" 2>&1 ||
        { cat "$SCRATCH/log"; fail "$2 did not run"; }
}

SMALL="$SCRATCH/small"
mkdir -p "$SMALL/Config"
for folder in Assets Game Scenes MapData src; do ln -s "$REPO/$folder" "$SMALL/$folder"; done
cp "$REPO"/Config/*.xml "$SMALL/Config/"
sed -i 's/Width="[0-9]*" Height="[0-9]*"/Width="1024" Height="576"/' "$SMALL/Config/EngineConfig.xml"

for root in "$REPO" "$SMALL"; do
    for scene in NewCutsceneIntro1 NewCutsceneIntro3 NewCutsceneEnding1; do
        shot "$root" "$scene" 60 "$SCRATCH/$scene.png"
        colours=$(identify -format %k "$SCRATCH/$scene.png")
        [ "$colours" -le 32 ] || fail "$scene in $root is blurred: $colours colours"
    done
done

shot "$REPO" NewCutsceneEnding2 60 "$SCRATCH/first.png"
"$PROBE" "$SCRATCH/first.png" $SCREEN >/dev/null ||
    fail "the second ending does not open on the television on"
shot "$REPO" NewCutsceneEnding2 330 "$SCRATCH/second.png"
! "$PROBE" "$SCRATCH/second.png" $SCREEN >/dev/null ||
    fail "the second ending's television is still on after four seconds"
echo "PASS"
