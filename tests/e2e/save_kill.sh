# Saves survive a kill: a program saving a scene, a prefab, a UI preset, a
# grid, a recording or an animation in a loop is killed with SIGKILL at random
# moments. Each time the file must be the complete old or the complete new
# version, and the temporary file a kill leaves is neither listed nor loaded.
# SIGINT and SIGTERM let the save in progress finish and end the program with
# status 0.
source "$(dirname "$0")/lib.sh" "$@"
[ -x "$SAVE_LOOP" ] || fail "no save loop program given"

KILLS_PER_KIND=${KILLS_PER_KIND:-50}
KINDS="scene prefab preset grid recording animation"
ROOT="$SCRATCH/root"
RANDOM=$$

# Starts the loop in ROOT and returns once its first saves are done.
start_loop() {  # kind
    rm -f "$ROOT/ready"
    (cd "$ROOT" && exec "$SAVE_LOOP" "$ROOT" "$1" >"$SCRATCH/loop.log" 2>&1) &
    LOOP=$!
    for _ in $(seq 500); do
        [ -e "$ROOT/ready" ] && return
        kill -0 "$LOOP" 2>/dev/null || break
        sleep 0.01
    done
    cat "$SCRATCH/loop.log"
    fail "the $1 save loop did not start"
}

# The saved file is one of the two versions, whole.
expect_whole() {  # kind, what ended it
    local target="$ROOT/$(head -n 1 "$ROOT/target")"
    cmp -s "$target" "$ROOT/expected-A" || cmp -s "$target" "$ROOT/expected-B" ||
        fail "$1 after $2: $target is neither version ($(wc -c <"$target") bytes)"
}

temporaries() {
    find "$ROOT" -name '.*.tmp*' | wc -l
}

cp -r "$DATA/scenes" "$ROOT"
in_write=0
total=0
for kind in $KINDS; do
    (cd "$ROOT" && "$SAVE_LOOP" "$ROOT" "$kind" --kill "$KILLS_PER_KIND") >"$SCRATCH/kills" 2>&1 ||
        { tail -n 5 "$SCRATCH/kills"; fail "$kind: a kill left a file that is neither version"; }
    read -r kills _ during _ < <(grep " kills, " "$SCRATCH/kills")
    echo "$kind: $(grep " kills, " "$SCRATCH/kills")"
    total=$((total + kills))
    in_write=$((in_write + during))

    for signal in INT TERM; do
        before=$(temporaries)
        start_loop "$kind"
        sleep 0.02
        kill -"$signal" "$LOOP"
        wait "$LOOP"
        status=$?
        [ $status -eq 0 ] || { cat "$SCRATCH/loop.log"; fail "$kind: SIG$signal gave status $status"; }
        expect_whole "$kind" "SIG$signal"
        [ "$(temporaries)" -eq "$before" ] || fail "$kind: SIG$signal left a temporary file"
    done
done
echo "$total kills, $in_write of them during a write (a temporary file left behind)"
[ "$in_write" -gt 0 ] || fail "no kill landed during a write"

# The program lists and loads the folders the kills left temporary files in.
[ "$(temporaries)" -gt 0 ] || fail "no temporary file was left to be ignored"
env -u DISPLAY "$KELVANE" --root "$ROOT" --headless --frames 1 --scene Everything \
    --dump-scene "$SCRATCH/dump.xml" >"$SCRATCH/log" 2>&1 ||
    { cat "$SCRATCH/log"; fail "the program did not run beside the temporary files"; }
grep -q tmp "$SCRATCH/log" && { cat "$SCRATCH/log"; fail "a temporary file was read"; }
echo "PASS"
