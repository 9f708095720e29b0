# Broken data trees, each made from the shipped data with one thing wrong: a
# folder link loop, a link out of the data root, a named pipe or a folder
# where a file should be, a damaged map, a missing or broken shader, no
# Assets folder, a file only another user could read. None may hang the
# program or end it with a message that names no file; the exit status says
# whether the run did what was asked.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
MAP=MapData/FORESTSTAGE.xml
# Under the permission row's other user too.
chmod 755 "$SCRATCH"

make_tree() {  # folder: the shipped data, its files linked rather than copied
    mkdir -p "$1/src"
    for folder in Config Game Scenes MapData GridData Assets; do
        cp -rs "$REPO/$folder" "$1/$folder"
    done
    cp -rs "$REPO/src/Shaders" "$1/src/Shaders"
}

# A file of the tree made its own, so that it can be changed.
own() {  # file
    cp --remove-destination "$(readlink -f "$1")" "$1"
}

# Under a virtual X server the program's own exit status is kept in a file:
# xvfb-run's may be its own, when it fails to clean up after a quick exit.
STATUS="$SCRATCH/status"
IN_X=(xvfb-run -a -s "-screen 0 1280x720x24" bash -c '"$@"; echo $? >"$0"' "$STATUS")
HEADLESS=("$KELVANE" --game --headless --frames 3 --scene FORESTSTAGE)
WINDOW=("${IN_X[@]}" "$KELVANE" --game --frames 3 --scene FORESTSTAGE)
EDITOR=("${IN_X[@]}" "$KELVANE" --editor --frames 5 --scene FORESTSTAGE)

# row NAME STATUS TEXT CHANGE COMMAND...: runs COMMAND on a tree changed by
# the shell command CHANGE (run inside it) and checks the exit status and
# that the output holds TEXT.
row() {
    local name=$1 want=$2 text=$3 change=$4
    shift 4
    local tree="$SCRATCH/$name" log="$SCRATCH/$name.log"
    make_tree "$tree"
    (cd "$tree" && eval "$change") || fail "$name: the tree could not be made"
    rm -f "$STATUS"
    timeout -k 5 60 "$@" --root "$tree" >"$log" 2>&1
    local status=$?
    [ $status -ne 124 ] && [ $status -ne 137 ] || { cat "$log"; fail "$name: still running after a minute"; }
    [ ! -f "$STATUS" ] || status=$(cat "$STATUS")
    [ $status -eq "$want" ] || { cat "$log"; fail "$name: exit status $status, expected $want"; }
    expect_contains "$log" "$text"
    rm -rf "$tree"
}

LOADED="Scene FORESTSTAGE loaded"
row link_loops 0 "$LOADED" "ln -s . Assets/loopA && ln -s . Assets/loopB" "${HEADLESS[@]}"
row link_again 0 "$LOADED" "ln -s . Assets/again" "${HEADLESS[@]}"
row link_out_of_root 0 "$LOADED" "ln -s / Assets/outside" "${HEADLESS[@]}"
row pipe_for_png 0 "Assets/Tiles/Forest.png': it is a named pipe" \
    "rm Assets/Tiles/Forest.png && mkfifo Assets/Tiles/Forest.png" "${HEADLESS[@]}"
row folder_for_png 0 "Assets/Tiles/Forest.png': it is a folder" \
    "rm Assets/Tiles/Forest.png && mkdir Assets/Tiles/Forest.png" "${HEADLESS[@]}"
row folder_for_scene 3 "Scenes/FORESTSTAGE.xml': it is a folder" \
    "rm Scenes/FORESTSTAGE.xml && mkdir Scenes/FORESTSTAGE.xml" "${HEADLESS[@]}"

# Only a missing map means a level without one.
row map_missing 0 "$LOADED" "rm $MAP" "${HEADLESS[@]}"
row map_cut_short 1 "Unable to parse XML file '$MAP'" \
    "own $MAP && head -c 20000 $MAP >cut && mv cut $MAP" "${HEADLESS[@]}"
row map_empty 1 "Unable to parse XML file '$MAP': No document element found" \
    "rm $MAP && touch $MAP" "${HEADLESS[@]}"
row map_folder 1 "$MAP': it is a folder" "rm $MAP && mkdir $MAP" "${HEADLESS[@]}"
row map_size_disagrees 1 "MapSize 70 by 42 in file '$MAP' disagrees" \
    "own $MAP && sed -i 's/Width=\"74\"/Width=\"70\"/' $MAP" "${HEADLESS[@]}"
# Root reads any file: the unreadable map needs another user.
if id nobody >/dev/null 2>&1 && command -v setpriv >/dev/null; then
    row map_unreadable 1 "$MAP': Permission denied" "own $MAP && chmod 000 $MAP" \
        setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups "${HEADLESS[@]}"
else
    echo "skipped map_unreadable: no user 'nobody' or no setpriv to be one"
fi

row pipe_for_gamepad_bindings 0 "Config/GamepadBindings.xml': it is a named pipe" \
    "rm Config/GamepadBindings.xml && mkfifo Config/GamepadBindings.xml" "${WINDOW[@]}"
row pipe_for_music 0 "Assets/Audio/Music/Forest.wav': it is a named pipe" \
    "rm Assets/Audio/Music/Forest.wav && mkfifo Assets/Audio/Music/Forest.wav" "${WINDOW[@]}"
row folder_for_music 0 "Assets/Audio/Music/Forest.wav': it is a folder" \
    "rm Assets/Audio/Music/Forest.wav && mkdir Assets/Audio/Music/Forest.wav" "${WINDOW[@]}"
row shader_missing 1 "src/Shaders/fragment_texture.glsl': No such file" \
    "rm src/Shaders/fragment_texture.glsl" "${WINDOW[@]}"
row shader_broken 1 "Shader 'src/Shaders/vertex_basic.glsl' does not compile" \
    "rm src/Shaders/vertex_basic.glsl && echo 'no shader' >src/Shaders/vertex_basic.glsl" \
    "${WINDOW[@]}"
row no_assets 1 "There is no Assets folder" "rm -r Assets" "${WINDOW[@]}"
row screenshot_nowhere 1 "The screenshot could not be written to $SCRATCH/nowhere/shot.png" \
    "true" "${WINDOW[@]}" --screenshot "$SCRATCH/nowhere/shot.png"
row screenshot_over_a_pipe 0 "Screenshot written to $SCRATCH/pipe.png" \
    "mkfifo $SCRATCH/pipe.png" "${WINDOW[@]}" --screenshot "$SCRATCH/pipe.png"
[ -f "$SCRATCH/pipe.png" ] || fail "the screenshot did not replace the named pipe"

# The editor says what is broken and goes on, so that it can be mended there.
row editor_shader_broken 0 "Shader 'src/Shaders/vertex_basic.glsl' does not compile" \
    "rm src/Shaders/vertex_basic.glsl && echo 'no shader' >src/Shaders/vertex_basic.glsl" \
    "${EDITOR[@]}"
row editor_map_cut_short 0 "Unable to parse XML file '$MAP'" \
    "own $MAP && head -c 20000 $MAP >cut && mv cut $MAP" "${EDITOR[@]}"
echo "PASS"
