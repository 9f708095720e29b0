# Shared by the end-to-end tests: the program, the fixture data, the pixel
# probe, the save loop, a scratch folder and small assertions.
set -u
KELVANE=$1
DATA=$2
PROBE=$3
SAVE_LOOP=${4:-}
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
# The editor keeps the designer's recent scenes there, the game the
# player's settings and progress: never in the real home.
export XDG_CONFIG_HOME="$SCRATCH/config"
export XDG_DATA_HOME="$SCRATCH/data"
export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1

fail() {
    echo "FAIL: $*"
    exit 1
}

expect_contains() {  # file text
    grep -qF -- "$2" "$1" || { echo "--- $1:"; cat "$1"; fail "expected to see: $2"; }
}

run_virtual() {  # runs the program under a virtual X server
    xvfb-run -a -s "-screen 0 1280x720x24" "$KELVANE" "$@"
}

# A data root made from tests/data/render, seeing the repository's shaders and
# fonts.
make_render_root() {  # root
    local repo
    repo=$(cd "$DATA/../.." && pwd)
    cp -r "$DATA/render" "$1"
    mkdir -p "$1/src" "$1/Assets"
    ln -s "$repo/src/Shaders" "$1/src/Shaders"
    cp -r "$repo/Assets/Font" "$1/Assets/Font"
}

# The window title a data folder's configuration gives the game.
window_title() {  # root
    sed -n 's/.*<Window Name="\([^"]*\)".*/\1/p' "$1/Config/EngineConfig.xml"
}

# drive_game TITLE KEYS ARGS...: runs the program with ARGS under a virtual X
# server and, once the window titled TITLE has the focus, runs KEYS (shell
# commands, usually xdotool key presses) while the game plays on. Fails,
# showing the game's output, unless the game runs to its end.
drive_game() {
    local title=$1 keys=$2
    shift 2
    xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
        title=$1 keys=$2 log=$3
        shift 3
        source "$SCRATCH/actions.sh"
        "$@" >"$log" 2>&1 &
        game=$!
        # The editor puts the open scene before the title: "Walk* - Kelvane".
        window=$(timeout 60 xdotool search --sync --onlyvisible --name "(^| - )$title\$" | head -n 1)
        [ -n "$window" ] || { echo "the game window never appeared" >>"$log"; kill "$game"; exit 1; }
        # A window is named before it is shown; it takes the focus once shown.
        for try in $(seq 20); do
            xdotool windowfocus --sync "$window" 2>/dev/null && break
            sleep 0.5
        done
        eval "$keys"
        wait "$game"
    ' drive "$title" "$keys" "$SCRATCH/log" "$KELVANE" "$@" ||
        { cat "$SCRATCH/log"; fail "the game did not run to its end with: $keys"; }
}

# A walk through the forest from its start: the opening dialogue's five
# pages, then right, down, left and up with an attack every twenty frames,
# fighting and running into walls. 1000 frames long.
write_forest_walk() {  # file
    {
        echo "<walk>"
        local index=0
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
    } >"$1"
}

# The position "X Y" of an entity of a dumped world.
entity_position() {  # dump entity-number
    sed -n "/<Entity$2>/,/<\/Entity$2>/p" "$1" |
        sed -n 's/.*<Position X="\([^"]*\)" Y="\([^"]*\)".*/\1 \2/p' | head -n 1
}

# Pixel probes of a screenshot: each mismatch is shown and counted, so that one
# run reports every probe; probes_passed fails the test if any differed.
PROBE_FAILURES=0
expect_pixel() {  # image x y "r g b" what
    local seen
    seen=$("$PROBE" "$1" "$2" "$3") || fail "no readable screenshot $1"
    if [ "$seen" != "$4" ]; then
        echo "($2, $3) is '$seen', not '$4': $5"
        PROBE_FAILURES=$((PROBE_FAILURES + 1))
    fi
}

probes_passed() {
    [ "$PROBE_FAILURES" -eq 0 ] || fail "$PROBE_FAILURES probes differ"
}

# An editor's data root made from a fixture folder of tests/data, seeing the
# repository's shaders and fonts, with the 1280 by 720 window that the
# default layout and the screenshots are judged at.
make_editor_root() {  # fixture root
    local repo
    repo=$(cd "$DATA/../.." && pwd)
    cp -r "$DATA/$1" "$2"
    mkdir -p "$2/src" "$2/Assets"
    ln -s "$repo/src/Shaders" "$2/src/Shaders"
    cp -r "$repo/Assets/Font" "$2/Assets/Font"
    sed -i 's/Width="[0-9]*" Height="[0-9]*"/Width="1280" Height="720"/' "$2/Config/EngineConfig.xml"
}

# The shipped data in a scratch root: what the editor may write is copied,
# what it only reads (sprites, sounds, shaders) is the repository's own.
make_shipped_root() {  # root
    local repo folder
    repo=$(cd "$DATA/../.." && pwd)
    mkdir -p "$1/src"
    for folder in Config Game Scenes MapData GridData; do cp -r "$repo/$folder" "$1/$folder"; done
    ln -s "$repo/Assets" "$1/Assets"
    ln -s "$repo/src/Shaders" "$1/src/Shaders"
}

# drive_editor ROOT ACTIONS DUMP [ARGS...]: opens the editor on ROOT (with
# ARGS) under a virtual X server, waits until its Scene window shows, runs
# ACTIONS (shell commands: xdotool and the helpers below), then closes it by
# SIGTERM, which writes the world to DUMP as Exit does. Fails, showing the
# editor's output, when an action fails or the editor does not close cleanly.
# EDITOR_READY, when set, is what shows the editor is up instead (a scene
# that fills the Scene image has none of its empty grey).
drive_editor() {
    local root=$1 actions=$2 dump=$3
    shift 3
    drive_game "$(window_title "$root")" "
        ( set -e
          ${EDITOR_READY:-wait_for_scene_image}
          $actions )
        acted=\$?
        kill -TERM \$game
        wait \$game || exit
        exit \$acted" \
        --root "$root" --editor --dump-scene "$dump" "$@"
}

# The helpers below run inside drive_game's and drive_editor's actions, where
# $log is the program's output and $game its process.

shoot() {  # file: the whole screen now
    import -window root "$1"
}

# Waits until the Scene window's image shows: its empty area is the editor's
# grey, over at least half the screen each way. Sets IMAGE to the image's
# "left top right bottom" on screen.
wait_for_scene_image() {
    local box left top right bottom
    for _ in $(seq 60); do
        shoot "$SCRATCH/now.png"
        if box=$("$PROBE" "$SCRATCH/now.png" 128 128 128); then
            read -r left top right bottom _ <<<"$box"
            if [ $((right - left)) -ge 640 ] && [ $((bottom - top)) -ge 360 ]; then
                IMAGE="$left $top $right $bottom"
                return 0
            fi
        fi
        sleep 1
    done
    echo "the Scene image never showed" >>"$log"
    return 1
}

# The box "left top right bottom" of the pixels of a colour in the Scene
# image of a screenshot; fails when there are none.
sprite_box() {  # file "r g b"
    local box
    box=$("$PROBE" "$1" $2 $IMAGE) || return 1
    echo "${box% *}"
}

# Conditions for hold_until and wait_until. Each screen condition looks at a
# fresh screenshot, $SCRATCH/now.png.
shows() {  # "r g b": the Scene image shows that colour
    shoot "$SCRATCH/now.png"
    sprite_box "$SCRATCH/now.png" "$1" >/dev/null
}
hides() {  # "r g b"
    ! shows "$1"
}
moved() {  # "r g b" box: the colour shows, elsewhere than the box
    local now
    shoot "$SCRATCH/now.png"
    now=$(sprite_box "$SCRATCH/now.png" "$1") && [ "$now" != "$2" ]
}
pixel_is() {  # x y "r g b"
    shoot "$SCRATCH/now.png"
    [ "$("$PROBE" "$SCRATCH/now.png" "$1" "$2")" = "$3" ]
}
logged() {  # count text: the output has at least count lines with the text
    [ "$(grep -cF -- "$2" "$log")" -ge "$1" ]
}

# Waits until the condition (a command) holds, up to WAIT_SECONDS (a minute
# unless set).
wait_until() {  # condition...
    local end=$((SECONDS + ${WAIT_SECONDS:-60}))
    while [ $SECONDS -lt $end ]; do
        "$@" && return 0
        sleep 0.25
    done
    echo "waited in vain for: $*" >>"$log"
    return 1
}

# Holds a key down until the condition holds: a press shorter than a frame
# is missed, and an editor frame under the software renderer on a loaded
# machine can last longer than any fixed hold.
hold_until() {  # key condition...
    local key=$1
    shift
    xdotool keydown "$key"
    if wait_until "$@"; then
        xdotool keyup "$key"
        return 0
    fi
    xdotool keyup "$key"
    echo "holding $key did not give: $*" >>"$log"
    return 1
}

# Clicks the middle of a box "left top right bottom".
click_box() {  # box
    local left top right bottom
    read -r left top right bottom <<<"$1"
    xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2))
    sleep 0.3
    xdotool click 1
}

# The actions run in a shell of their own under xvfb-run, which passes no
# shell functions on: they read them from this file.
export PROBE SCRATCH
declare -f shoot wait_for_scene_image sprite_box shows hides moved pixel_is logged wait_until \
    hold_until click_box >"$SCRATCH/actions.sh"
