# A scene written out by the program and loaded again is written out the
# same: loading and writing lose nothing.
source "$(dirname "$0")/lib.sh" "$@"

ROOT="$SCRATCH/root"
cp -r "$DATA/scenes" "$ROOT"

"$KELVANE" --headless --root "$ROOT" --scene Everything --frames 0 --dump-scene "$SCRATCH/a.xml" \
    >"$SCRATCH/log" 2>&1 || { cat "$SCRATCH/log"; fail "first dump failed"; }
expect_contains "$SCRATCH/a.xml" "<Everything>"

sed 's/<Everything>/<Everything2>/; s/<\/Everything>/<\/Everything2>/' "$SCRATCH/a.xml" \
    >"$ROOT/Scenes/Everything2.xml"
"$KELVANE" --headless --root "$ROOT" --scene Everything2 --frames 0 --dump-scene "$SCRATCH/b.xml" \
    >"$SCRATCH/log" 2>&1 || { cat "$SCRATCH/log"; fail "second dump failed"; }

sed 's/Everything2>/Everything>/g' "$SCRATCH/b.xml" >"$SCRATCH/b-renamed.xml"
diff "$SCRATCH/a.xml" "$SCRATCH/b-renamed.xml" || fail "the second dump differs from the first"

# A broken scene stops the game with the file and element named.
"$KELVANE" --headless --root "$ROOT" --scene Short --frames 0 >"$SCRATCH/log" 2>&1 \
    && fail "a scene with missing entities was accepted"
expect_contains "$SCRATCH/log" "Missing element 'Entity2' in element 'Short'"
echo "PASS"
