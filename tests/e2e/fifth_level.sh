# A fifth level added the way README's "Adding a level" tells a designer, in
# a scratch copy of the data and without a line of C++: its source is a copy
# of the forest's under another name, generated with the project's tools,
# listed in the game script and given a row of traits that makes it lit,
# paused, carrying health in and playing the caves' music; the caves lead on
# into it. Then the real program shows each trait: its corners lie in the
# light's shadow, P opens the pause menu, the music is heard, and the health
# the caves' player had is the new level's player's on arrival.
source "$(dirname "$0")/lib.sh" "$@"
source "$(dirname "$0")/recording.bash"

REPO=$(cd "$DATA/../.." && pwd)
TOOLS=$(cd "$(dirname "$KELVANE")/tools" && pwd)
ROOT="$SCRATCH/root"
mkdir -p "$ROOT/src"
for folder in Config Game Assets content scripts; do cp -r "$REPO/$folder" "$ROOT/$folder"; done
ln -s "$REPO/src/Shaders" "$ROOT/src/Shaders"

# Step 1: draw it. The copy leaves out the forest's tutorial, which holds the
# player (and the pause menu) until its dialogue has been read, and its way
# out is a staircase.
sed -e 's/^scene FORESTSTAGE$/scene MEADOW/' -e '/^PinnedScript/d' \
    -e 's/script=ForestInstructionTriggerBox/script=StaircaseTriggerBox/' \
    "$REPO/content/levels/forest.txt" >"$ROOT/content/levels/meadow.txt"
bash "$ROOT/scripts/generate-content.sh" --bin "$TOOLS" >"$SCRATCH/generate.log" 2>&1 ||
    { cat "$SCRATCH/generate.log"; fail "the content did not generate"; }
[ -f "$ROOT/Scenes/MEADOW.xml" ] && [ -f "$ROOT/MapData/MEADOW.xml" ] ||
    fail "the level builder wrote no scene and map for MEADOW"

# Step 2: list it with a playable level's index, and give it its traits.
with_row() {  # file count-element row-element row
    local count
    count=$(sed -n "s/.*<$2 Value=\"\([0-9]*\)\".*/\1/p" "$1")
    sed -i -e "s/<$2 Value=\"$count\"/<$2 Value=\"$((count + 1))\"/" \
        -e "s|^\(  </[A-Za-z]*>\)$|    <$3$((count + 1)) $4/>\n\1|" "$1"
}
with_row "$ROOT/Game/GameScript.xml" ScriptCount ScriptIndex 'Name="MEADOW" Index="3"'
LIT_ROW='Name="MEADOW" Lit="true" PauseMenu="true" CarriesIn="true" Music="event:/Level1"'
cp "$ROOT/Game/SceneTraits.xml" "$SCRATCH/traits.xml"
with_row "$ROOT/Game/SceneTraits.xml" SceneCount Scene "$LIT_ROW"
# The caves' way out leads on into it instead of into the lava fields.
sed -i '/Name="NEWCRYSTALMAP4"/,/\/>/s/Next="FinalLava02"/Next="MEADOW"/' "$ROOT/Game/SceneTraits.xml"
grep -q 'Next="MEADOW"' "$ROOT/Game/SceneTraits.xml" || fail "the caves' row names no next level"
# Step 4: the content check finds nothing wrong with it, and walks its map.
"$TOOLS/content_check" --root "$ROOT" >"$SCRATCH/check.log" 2>&1 ||
    { cat "$SCRATCH/check.log"; fail "the content check found faults in the new level"; }

# Lit, and its music heard: against the same level with a row of no traits,
# its corners are darker and the sound written is not all silence.
look_and_listen() {  # name
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$SCRATCH/$1.raw" \
        run_virtual --root "$ROOT" --scene MEADOW --frames 90 --fixed-step --seed 1 \
        --screenshot "$SCRATCH/$1.png" >"$SCRATCH/log" 2>&1 ||
        { cat "$SCRATCH/log"; fail "MEADOW did not run ($1)"; }
}
look_and_listen lit
cp "$ROOT/Game/SceneTraits.xml" "$SCRATCH/lit-traits.xml"
cp "$SCRATCH/traits.xml" "$ROOT/Game/SceneTraits.xml"
with_row "$ROOT/Game/SceneTraits.xml" SceneCount Scene 'Name="MEADOW"'
look_and_listen plain
cp "$SCRATCH/lit-traits.xml" "$ROOT/Game/SceneTraits.xml"
for corner in "5 5" "1274 5" "5 714" "1274 714"; do
    read -r lr lg lb <<<"$("$PROBE" "$SCRATCH/lit.png" $corner)"
    read -r pr pg pb <<<"$("$PROBE" "$SCRATCH/plain.png" $corner)"
    [ $((lr + lg + lb + 30)) -lt $((pr + pg + pb)) ] ||
        fail "the corner $corner is not in the light's shadow: $lr $lg $lb lit, $pr $pg $pb plain"
done
loud() {  # file: the bytes that are not silence
    tr -d '\000' <"$1" | wc -c
}
[ "$(loud "$SCRATCH/lit.raw")" -gt 0 ] || fail "no music was heard in the new level"
[ "$(loud "$SCRATCH/plain.raw")" -eq 0 ] || fail "the level without music was not silent"

# Paused: P in the window opens the pause menu, its Character button lit.
export MENU_BUTTON="560 158"
drive_game "$(window_title "$ROOT")" "
    ( set -e
      wait_until logged 1 'Scene MEADOW loaded'
      hold_until p pixel_is \$MENU_BUTTON '244 240 200'
      cp \"\$SCRATCH/now.png\" \"\$SCRATCH/paused.png\" )
    acted=\$?
    kill -TERM \$game
    wait \$game || exit
    exit \$acted" \
    --root "$ROOT" --scene MEADOW --seed 1

# Carrying health: the caves' player, hurt to 40, takes the shortcut to the
# stairs and goes down them; through the transition the new level's player
# arrives with 40. Started on its own, the new level keeps its own 100.
awk '/<Entity1>/ { player = 1 }
     player && /<Health / && !hurt { sub(/Value="[^"]*"/, "Value=\"40\""); hurt = 1 }
     { print }' "$ROOT/Scenes/NEWCRYSTALMAP4.xml" >"$SCRATCH/caves.xml"
mv "$SCRATCH/caves.xml" "$ROOT/Scenes/NEWCRYSTALMAP4.xml"
recording onward PlayerActivateShortcut:1 wait:10 PlayerMoveRight:20 PlayerMoveUp:24 wait:10 \
    StaircaseLevelTransition:1 wait:40 >"$SCRATCH/onward.xml"
arrival() {  # scene frames [playback]: "scene health" at the end
    "$KELVANE" --headless --root "$ROOT" --scene "$1" --frames "$2" --fixed-step ${3:+--playback "$3"} \
        --dump-scene "$SCRATCH/arrived.xml" >"$SCRATCH/log" 2>&1 ||
        { cat "$SCRATCH/log"; fail "the run from $1 stopped"; }
    local scene health
    scene=$(sed -n '2s/^<\([A-Za-z0-9]*\)>$/\1/p' "$SCRATCH/arrived.xml")
    health=$(sed -n '/<Entity1>/,/<\/Entity1>/p' "$SCRATCH/arrived.xml" |
        sed -n 's/.*<Health Value="\([^"]*\)".*/\1/p' | head -n 1)
    echo "$scene ${health:-none}"
}
seen=$(arrival NEWCRYSTALMAP4 140 "$SCRATCH/onward.xml")
[ "$seen" = "MEADOW 40" ] || fail "from the hurt caves' player, expected MEADOW 40, saw $seen"
seen=$(arrival MEADOW 5)
[ "$seen" = "MEADOW 100" ] || fail "started on its own, expected MEADOW 100, saw $seen"
echo "PASS"
