# A player at the keyboard: keys held in the game's window reach the player.
# The game runs under a virtual X server; xdotool finds its window by the
# configured title, focuses it and holds keys until the game quits by --frames.
source "$(dirname "$0")/lib.sh" "$@"

ROOT="$DATA/walk"
TITLE=$(sed -n 's/.*<Window Name="\([^"]*\)".*/\1/p' "$ROOT/Config/EngineConfig.xml")
[ -n "$TITLE" ] || fail "no window title in the fixture's configuration"

# play OUT FRAMES KEY...: runs the walk level for FRAMES fixed steps with the
# keys held from the moment the window appears, and dumps the world on exit.
play() {
    local out=$1 frames=$2
    shift 2
    xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
        kelvane=$1 root=$2 frames=$3 out=$4 log=$5 title=$6
        shift 6
        "$kelvane" --root "$root" --frames "$frames" --fixed-step --dump-scene "$out" >"$log" 2>&1 &
        game=$!
        window=$(timeout 60 xdotool search --sync --name "^$title\$" | head -n 1)
        [ -n "$window" ] || { echo "the game window never appeared" >>"$log"; kill "$game"; exit 1; }
        xdotool windowfocus --sync "$window"
        xdotool keydown "$@"
        wait "$game"
        status=$?
        xdotool keyup "$@"
        exit $status
    ' play "$KELVANE" "$ROOT" "$frames" "$out" "$SCRATCH/log" "$TITLE" "$@" \
        || { cat "$SCRATCH/log"; fail "the game did not run to its last frame with $* held"; }
}

# The player's position in a dumped world: Entity1 is the level's player.
player_position() {
    sed -n '/<Entity1>/,/<\/Entity1>/p' "$1" |
        sed -n 's/.*<Position X="\([^"]*\)" Y="\([^"]*\)".*/\1 \2/p' | head -n 1
}

# N is the shortcut: the player lands at the level's shortcut spot.
play "$SCRATCH/shortcut.xml" 3000 n
[ "$(player_position "$SCRATCH/shortcut.xml")" = "-1049 -723" ] ||
    fail "N left the player at $(player_position "$SCRATCH/shortcut.xml"), not at -1049 -723"

# The right arrow never moves the player up, down or left.
play "$SCRATCH/right.xml" 3000 Right
read -r x y <<<"$(player_position "$SCRATCH/right.xml")"
awk -v x="$x" -v y="$y" 'BEGIN { exit !(x >= 0 && y == 0) }' ||
    fail "holding Right left the player at $x $y"
echo "PASS"
