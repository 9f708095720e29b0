# Shared by the end-to-end tests: the program, the fixture data, the pixel
# probe, the save loop, a scratch folder and small assertions.
set -u
KELVANE=$1
DATA=$2
PROBE=$3
SAVE_LOOP=${4:-}
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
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
        "$@" >"$log" 2>&1 &
        game=$!
        window=$(timeout 60 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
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
