# The engine opens its window, runs thirty frames and shows the clear colour.
source "$(dirname "$0")/lib.sh" "$@"

# An empty scene, with the shaders and an empty Assets folder.
ROOT="$SCRATCH/minimal"
cp -r "$DATA/e2e/minimal" "$ROOT"
mkdir -p "$ROOT/src" "$ROOT/Assets"
ln -s "$(cd "$DATA/../.." && pwd)/src/Shaders" "$ROOT/src/Shaders"
run_virtual --root "$ROOT" --frames 30 --screenshot "$SCRATCH/out.png" >"$SCRATCH/log" 2>&1
status=$?
[ $status -eq 0 ] || { cat "$SCRATCH/log"; fail "exit status $status"; }

centre=$("$PROBE" "$SCRATCH/out.png" 320 180) || fail "no readable screenshot"
[ "$centre" = "32 40 52" ] || fail "centre pixel is '$centre', not the clear colour 32 40 52"
echo "PASS"
