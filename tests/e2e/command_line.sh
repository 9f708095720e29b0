# The command line: help, values it refuses, and a headless run.
source "$(dirname "$0")/lib.sh" "$@"

"$KELVANE" --help >"$SCRATCH/help" 2>&1 || fail "--help failed"
for option in --root --editor --game --frames --screenshot --fixed-step --seed --headless --help; do
    expect_contains "$SCRATCH/help" "$option"
done

# Each refused command line prints what is wrong and the usage, with status 2,
# before anything is read or opened.
refused() {  # expected message, arguments...
    local message=$1
    shift
    env -u DISPLAY "$KELVANE" "$@" >"$SCRATCH/log" 2>&1
    local status=$?
    [ $status -eq 2 ] || { cat "$SCRATCH/log"; fail "$* gave exit status $status, expected 2"; }
    expect_contains "$SCRATCH/log" "$message"
    expect_contains "$SCRATCH/log" "Usage: kelvane"
}
MINIMAL="$DATA/e2e/minimal"
refused "unknown option '--no-such-option'" --no-such-option
refused "--frames needs a whole number" --root "$MINIMAL" --headless --frames -1
refused "--seed needs a whole number" --root "$MINIMAL" --seed abc
refused "--root needs a value" --root
refused "--root names no folder: '$SCRATCH/absent'" --root "$SCRATCH/absent" --headless --frames 1
refused "--scene needs a scene name" --root "$MINIMAL" --scene ../Config/EngineConfig
refused "--scene needs a scene name" --root "$MINIMAL" --scene /tmp/Clearing

env -u DISPLAY "$KELVANE" --root "$MINIMAL" --headless --frames 20 --fixed-step \
    >"$SCRATCH/log" 2>&1 || { cat "$SCRATCH/log"; fail "headless run failed"; }

# A value that fails to convert stops the run with its file, element and line,
# and the recording and the dump of the run are still written.
ROOT="$SCRATCH/broken"
cp -r "$MINIMAL" "$ROOT"
cat >"$ROOT/Scenes/Broken.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<Broken>
  <Entities TotalCount="1"/>
  <Entity0>
    <Render><Animation Point1="0 0.5" Point2="0.3 l" Timer="0"/></Render>
  </Entity0>
</Broken>
XML
env -u DISPLAY "$KELVANE" --root "$ROOT" --headless --frames 5 --fixed-step --scene Broken \
    --record "$SCRATCH/run.xml" --dump-scene "$SCRATCH/dump.xml" >"$SCRATCH/log" 2>&1
status=$?
[ $status -ne 0 ] || fail "a broken scene ran"
expect_contains "$SCRATCH/log" \
    "Value 'l' is not a number in attribute 'Point2' for element 'Animation' in line 5, column"
expect_contains "$SCRATCH/log" "in file 'Scenes/Broken.xml'"
grep -q "stof" "$SCRATCH/log" && fail "the message is the conversion's own"
expect_contains "$SCRATCH/run.xml" "<run>"
[ -s "$SCRATCH/dump.xml" ] || fail "no scene dump after the failure"
echo "PASS"
