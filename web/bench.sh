#!/usr/bin/env bash
# The browser build's speed beside the desktop program's, in one run: the
# time from start to the forest's first drawn frame, and the mean time of the
# next frames, for the desktop program under Mesa's llvmpipe and for the page
# in Chromium under SwiftShader, both in a 1280 by 720 window under Xvfb,
# both stepping fixed steps as fast as they can.
#   web/bench.sh WEB_DIR KELVANE PROBE [FRAMES]
source "$(dirname "$0")/tests/lib.sh" "$@"
FRAMES=${4:-600}

start=$(date +%s.%N)
run_virtual --root "$REPO" --scene FORESTSTAGE --frames "$FRAMES" --fixed-step \
    >"$SCRATCH/desktop.log" 2>&1 || { cat "$SCRATCH/desktop.log"; fail "the desktop run failed"; }
end=$(date +%s.%N)
first=$(sed -n 's/.*drawn \([0-9]*\) ms after start.*/\1/p' "$SCRATCH/desktop.log")
awk -v s="$start" -v e="$end" -v f="$first" -v n="$FRAMES" 'BEGIN {
    printf "desktop (llvmpipe): first frame %d ms after start, then %.2f ms a frame\n",
        f, ((e - s) * 1000 - f) / (n - 1) }'

serve
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
    "$@" 2>"'"$SCRATCH"'/page.log" &
    browser=$!
    for _ in $(seq 600); do
        grep -q "Run ended" "'"$SCRATCH"'/page.log" && break
        sleep 0.5
    done
    kill "$browser"
    wait "$browser"' bench "${CHROMIUM[@]}" --test-type --window-size=1280,720 \
    --window-position=0,0 --enable-logging=stderr --v=0 \
    --app="$URL?scene=FORESTSTAGE&fixed-step&frames=$FRAMES" >/dev/null 2>&1
line=$(grep -o 'Run ended with status [0-9]*; first frame drawn [0-9]* ms after the page opened, then [0-9.]* ms a frame' "$SCRATCH/page.log")
[ -n "$line" ] || { tail -n 20 "$SCRATCH/page.log"; fail "the page did not end its run"; }
echo "browser (SwiftShader): ${line#Run ended with status 0; }"
