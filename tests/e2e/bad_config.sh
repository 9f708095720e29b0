# A missing or malformed configuration stops the program before any window
# exists, with the reader's two lines naming the file and the position.
source "$(dirname "$0")/lib.sh" "$@"

# No display at all: had the program tried to open its window first, it would
# report that instead of the configuration.
check_stops() {  # root, expected second line
    env -u DISPLAY -u WAYLAND_DISPLAY "$KELVANE" --root "$1" >"$SCRATCH/log" 2>&1
    status=$?
    [ $status -eq 3 ] || { cat "$SCRATCH/log"; fail "exit status $status for $1, expected 3"; }
    expect_contains "$SCRATCH/log" "Unable to parse XML file 'Config/EngineConfig.xml:"
    expect_contains "$SCRATCH/log" "$2"
    expect_contains "$SCRATCH/log" "Line 39 in TextDeserializer, Trying to load a non-existent file."
}

mkdir -p "$SCRATCH/empty"
check_stops "$SCRATCH/empty" "in line 1, column 1"
check_stops "$DATA/e2e/malformed" "in line 5, column"

# A window size the window system would refuse is named, not passed on.
mkdir -p "$SCRATCH/zero/Config"
sed 's/Width="640"/Width="0"/' "$DATA/e2e/minimal/Config/EngineConfig.xml" \
    >"$SCRATCH/zero/Config/EngineConfig.xml"
env -u DISPLAY "$KELVANE" --root "$SCRATCH/zero" >"$SCRATCH/log" 2>&1 && fail "a zero width ran"
expect_contains "$SCRATCH/log" "Config/EngineConfig.xml: Window Width must be from 1 to 16384, not 0"
echo "PASS"
