# The game installed as a player installs it, with DESTDIR and a prefix of
# its own, and started from another folder: it finds its data, replays the
# forest walk to the very world the build tree's program ends in, runs from
# a read-only data folder without writing into it, sends the editor to a
# project of one's own, and --new-project makes one that the editor opens
# and saves into.
#   install.sh KELVANE DATA PROBE SAVE_LOOP BUILD_DIR VERSION
source "$(dirname "$0")/../e2e/lib.sh" "$@"
BUILD=$5
VERSION=$6
REPO=$(cd "$DATA/../.." && pwd)
keep_shot() {  # file name: KELVANE_KEEP_SHOTS=DIR keeps the screenshots to look at
    [ -z "${KELVANE_KEEP_SHOTS:-}" ] || cp "$1" "$KELVANE_KEEP_SHOTS/$2"
}

DESTDIR="$SCRATCH/dest" cmake --install "$BUILD" --prefix /opt/kelvane >"$SCRATCH/install.log" ||
    { cat "$SCRATCH/install.log"; fail "the install failed"; }
PREFIX="$SCRATCH/dest/opt/kelvane"
INSTALLED="$PREFIX/bin/kelvane"
SHARE="$PREFIX/share/kelvane"
[ -x "$INSTALLED" ] || fail "nothing installed at $INSTALLED"
[ "$("$INSTALLED" --version)" = "kelvane $VERSION" ] ||
    fail "--version says '$("$INSTALLED" --version)', not 'kelvane $VERSION'"

ELSEWHERE="$SCRATCH/home/player"
mkdir -p "$ELSEWHERE"
export HOME="$SCRATCH/home" XDG_CACHE_HOME="$SCRATCH/cache" XDG_DATA_HOME="$SCRATCH/data"
write_forest_walk "$SCRATCH/walk.xml"
replay() {  # program dump [--root ROOT]
    local program=$1 dump=$2
    shift 2
    "$program" "$@" --headless --fixed-step --seed 1 --frames 400 --scene FORESTSTAGE \
        --playback "$SCRATCH/walk.xml" --dump-scene "$dump" >"$SCRATCH/replay.log" 2>&1 ||
        { cat "$SCRATCH/replay.log"; fail "$program did not replay the forest walk"; }
}
replay "$KELVANE" "$SCRATCH/built.xml" --root "$REPO"
(cd "$ELSEWHERE" && replay "$INSTALLED" out.xml)
cmp -s "$SCRATCH/built.xml" "$ELSEWHERE/out.xml" ||
    { diff "$SCRATCH/built.xml" "$ELSEWHERE/out.xml" | head; fail "the installed game ended elsewhere"; }
grep -q 'Name="Player"' "$ELSEWHERE/out.xml" || fail "the dump holds no player"

# Read-only, as a package installs it. Nothing in it may change, down to
# each file's time.
chmod -R a-w "$SHARE"
snapshot() {
    find "$SHARE" -printf '%p %s %T@ %m\n' | sort
}
snapshot >"$SCRATCH/before"
(cd "$ELSEWHERE" && xvfb-run -a -s "-screen 0 1280x720x24" "$INSTALLED" --frames 60 \
    --screenshot shot.png >"$SCRATCH/window.log" 2>&1) ||
    { cat "$SCRATCH/window.log"; fail "a windowed run of the installed game failed"; }
snapshot >"$SCRATCH/after"
diff "$SCRATCH/before" "$SCRATCH/after" || fail "the run wrote into the installed data"
# Given by a relative name, the screenshot is where the player stands; the
# first splash screen is on it.
[ -f "$ELSEWHERE/shot.png" ] || fail "no screenshot in the working directory"
"$PROBE" "$ELSEWHERE/shot.png" 640 360 >/dev/null || fail "the screenshot does not read"
[ "$("$PROBE" "$ELSEWHERE/shot.png" 640 360)" != "0 0 0" ] || fail "the window showed nothing"
keep_shot "$ELSEWHERE/shot.png" installed-splash.png

# The editor is not let loose on the installed data: it says where to go.
(cd "$ELSEWHERE" && env -u DISPLAY "$INSTALLED" --editor --frames 1 >"$SCRATCH/editor.log" 2>&1)
[ $? -eq 1 ] || { cat "$SCRATCH/editor.log"; fail "the editor ran on the installed data"; }
expect_contains "$SCRATCH/editor.log" "kelvane --new-project DIR"
expect_contains "$SCRATCH/editor.log" "'$SHARE'"

# A project of one's own: the data as installed, and only that, writable.
PROJECT="$ELSEWHERE/levels"
(cd "$ELSEWHERE" && "$INSTALLED" --new-project levels >"$SCRATCH/new.log" 2>&1) ||
    { cat "$SCRATCH/new.log"; fail "--new-project failed"; }
diff -r "$SHARE" "$PROJECT" || fail "the project is not the installed data"
(cd "$ELSEWHERE" && "$INSTALLED" --new-project levels >"$SCRATCH/again.log" 2>&1) &&
    fail "--new-project wrote into a folder that is not empty"
expect_contains "$SCRATCH/again.log" "is not empty"
chmod -R u+w "$SHARE"

# The editor in the project: a name typed in the Hierarchy's Save Scene
# field saves the open scene into the project.
KELVANE=$INSTALLED
EDITOR_READY="wait_until logged 1 'Editor Initialized!'; sleep 2"
drive_editor "$PROJECT" "
    xdotool mousemove 70 126 click 1
    sleep 0.3
    xdotool type --delay 60 MyLevel
    xdotool mousemove 157 126 click 1
    wait_until logged 1 'MyLevel.xml has been saved.'
    shoot '$SCRATCH/editor.png'" \
    "$SCRATCH/editor-dump.xml" --scene FORESTSTAGE
[ -f "$PROJECT/Scenes/MyLevel.xml" ] || fail "the editor saved no scene into the project"
[ -f "$PROJECT/MapData/MyLevel.xml" ] || fail "the editor saved no map into the project"
keep_shot "$SCRATCH/editor.png" project-editor.png
echo "PASS"
