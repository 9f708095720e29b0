# SIGINT and SIGTERM close the program like Exit: the frame ends, the scene
# dump is written and the exit status is 0.
source "$(dirname "$0")/lib.sh" "$@"

ROOT="$SCRATCH/root"
cp -r "$DATA/scenes" "$ROOT"

for signal in INT TERM; do
    rm -f "$SCRATCH/dump.xml"
    # Frames enough to outlast the test: only the signal ends the run.
    "$KELVANE" --headless --root "$ROOT" --scene Everything --frames 1000000000 \
        --dump-scene "$SCRATCH/dump.xml" >"$SCRATCH/log" 2>&1 &
    program=$!
    # The dump names the scene only once it has loaded; wait for the loop.
    sleep 2
    kill -"$signal" "$program"
    wait "$program"
    status=$?
    [ $status -eq 0 ] || { cat "$SCRATCH/log"; fail "SIG$signal: exit status $status"; }
    expect_contains "$SCRATCH/dump.xml" "<Everything>"
done
echo "PASS"
