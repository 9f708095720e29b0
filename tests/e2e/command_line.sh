# The command line: help, an unknown option, and a headless run.
source "$(dirname "$0")/lib.sh" "$@"

"$KELVANE" --help >"$SCRATCH/help" 2>&1 || fail "--help failed"
for option in --root --editor --game --frames --screenshot --fixed-step --seed --headless --help; do
    expect_contains "$SCRATCH/help" "$option"
done

"$KELVANE" --no-such-option >"$SCRATCH/log" 2>&1
status=$?
[ $status -eq 2 ] || fail "unknown option gave exit status $status, expected 2"
expect_contains "$SCRATCH/log" "unknown option '--no-such-option'"
expect_contains "$SCRATCH/log" "Usage: kelvane"

env -u DISPLAY "$KELVANE" --root "$DATA/e2e/minimal" --headless --frames 20 --fixed-step \
    >"$SCRATCH/log" 2>&1 || { cat "$SCRATCH/log"; fail "headless run failed"; }
echo "PASS"
