#!/usr/bin/env bash
# Soak: replays the game headless in a loop for a given time and watches it.
#
#   scripts/soak.sh [--whole-game] [SECONDS] [PROGRAM]   (defaults: 3600, build/kelvane)
#
# A lap is a walk through the forest (tests/e2e/data/forest-lap.route) or,
# with --whole-game, the whole game from the first splash screen to the
# credits and back to the main menu (tests/e2e/data/whole-game.route).
# 1. One lap is replayed before and after the long run: both dumps of the
#    world must be identical.
# 2. The long run replays the laps one after the other for about the time.
#    A recording keys its actions by the running time in float seconds,
#    exact to the millisecond for the first 16,777 s, so one run of the
#    program replays at most 900,000 frames (15,000 s); a longer soak is
#    several runs of the same laps, and their dumps must all be identical.
#    Each run is sampled every two seconds for its resident memory, which
#    must stay flat after the run's first minute: no sample 1 % above the
#    highest of that minute. No log may hold an error, and on --whole-game
#    every lap must reach the credits.
# Writes memory.csv (run, seconds, RSS in KiB) and a summary in SOAK_DIR
# (default: a scratch folder, removed unless SOAK_KEEP is set), and prints
# the memory curve and the time per frame. Needs Python 3, which writes the
# recordings (tests/e2e/data/make-recording.py).
set -euo pipefail
cd "$(dirname "$0")/.."
REPO=$PWD
DATA=$REPO/tests/e2e/data
whole_game=""
if [ "${1:-}" = --whole-game ]; then
    whole_game=1
    shift
fi
seconds=${1:-3600}
program=$(realpath "${2:-build/kelvane}")
warmup=${SOAK_WARMUP:-60}
[ "$seconds" -gt "$warmup" ] || { echo "soak: run for more than ${warmup} s"; exit 2; }
MAX_RUN_FRAMES=900000

out=${SOAK_DIR:-$(mktemp -d)}
mkdir -p "$out"
[ -n "${SOAK_DIR:-}${SOAK_KEEP:-}" ] || trap 'rm -rf "$out"' EXIT
fail() {
    echo "soak: FAIL: $*"
    exit 1
}

# The first lap and the one that follows it: the whole game's next laps
# start at the main menu the credits return to.
if [ -n "$whole_game" ]; then
    start_options=()
    printf 'CreditsReturn 1\nwait 30\n' >"$out/return.route"
    cat "$DATA/whole-game.route" "$out/return.route" >"$out/first-lap.route"
    sed -n '/^scene NEWESTMAINMENU$/,$p' "$DATA/whole-game.route" |
        cat - "$out/return.route" >"$out/next-lap.route"
else
    start_options=(--scene FORESTSTAGE)
    cp "$DATA/forest-lap.route" "$out/first-lap.route"
    cp "$DATA/forest-lap.route" "$out/next-lap.route"
fi

# Writes a recording of LAPS laps and prints its length in frames.
write_recording() {  # file laps
    local route lap
    route=$out/$(basename "$1" .xml).route
    {
        cat "$out/first-lap.route"
        for ((lap = 1; lap < $2; lap++)); do cat "$out/next-lap.route"; done
        echo "mark end"
    } >"$route"
    python3 "$DATA/make-recording.py" "$route" "$1" "$route.stages"
    tail -n 1 "$route.stages" | cut -d ' ' -f 1
}

replay_options=(--headless --root "$REPO" "${start_options[@]}" --fixed-step --seed 1)
replay() {  # recording, frames, dump, log
    "$program" "${replay_options[@]}" --playback "$1" --frames "$2" --dump-scene "$3" >"$4" 2>&1
}

no_errors() {  # log
    ! grep -v "no loaded bank has the event" "$1" | grep -q "\[error\]"
}

# Every lap of a whole-game run reaches the credits.
laps_finished() {  # log laps
    [ -z "$whole_game" ] || [ "$(grep -c "Scene Credits loaded" "$1")" -eq "$2" ]
}

# Runs RECORDING for FRAMES frames and prints how many seconds it took.
timed_replay() {  # recording frames dump log
    local started
    started=$(date +%s.%N)
    replay "$@" || { cat "$4"; fail "the replay of $(basename "$1") did not run"; } >&2
    echo "$(date +%s.%N) - $started" | bc
}

# 1. One lap, timed.
lap_frames=$(write_recording "$out/lap.xml" 1)
lap_seconds=$(timed_replay "$out/lap.xml" "$lap_frames" "$out/before.xml" "$out/before.log")
no_errors "$out/before.log" || { cat "$out/before.log"; fail "the replay logged an error"; }
laps_finished "$out/before.log" 1 || fail "the lap did not reach the credits"
ms_per_frame=$(echo "scale=3; 1000 * $lap_seconds / $lap_frames" | bc)

# 2. The long run: as many laps as the time holds, in as few runs as the
# frame limit allows, shared out evenly. What a lap costs without the
# start-up comes from a replay of enough laps for a few seconds.
calibration_laps=$(echo "2 + 3 / $lap_seconds" | bc)
calibration_frames=$(write_recording "$out/calibration.xml" "$calibration_laps")
calibration_seconds=$(timed_replay "$out/calibration.xml" "$calibration_frames" \
    "$out/calibration-dump.xml" "$out/calibration.log")
seconds_per_lap=$(echo "scale=6; ($calibration_seconds - $lap_seconds) / ($calibration_laps - 1)" | bc)
laps_wanted=$(echo "$seconds / ($seconds_per_lap + 0.0001) + 1" | bc)
laps_per_run_max=$((MAX_RUN_FRAMES / lap_frames))
runs=$(((laps_wanted + laps_per_run_max - 1) / laps_per_run_max))
laps=$(((laps_wanted + runs - 1) / runs))
run_frames=$(write_recording "$out/laps.xml" "$laps")
echo "run,seconds,rss_kib" >"$out/memory.csv"
soak_start=$(date +%s)
for run in $(seq 1 "$runs"); do
    log=$out/run$run.log
    # Started here rather than through replay, so that $! is the program's
    # own process, whose memory is sampled.
    "$program" "${replay_options[@]}" --playback "$out/laps.xml" --frames "$run_frames" \
        --dump-scene "$out/run$run.xml" >"$log" 2>&1 &
    pid=$!
    start=$(date +%s)
    while kill -0 "$pid" 2>/dev/null; do
        rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
        [ -n "$rss" ] && echo "$run,$(($(date +%s) - start)),$rss" >>"$out/memory.csv"
        sleep 2
    done
    wait "$pid" || { tail -n 20 "$log"; fail "run $run ended with an error"; }
    ran=$(($(date +%s) - start))
    no_errors "$log" || { grep "\[error\]" "$log" | head; fail "run $run logged an error"; }
    laps_finished "$log" "$laps" || fail "not every lap of run $run reached the credits"
    cmp -s "$out/run1.xml" "$out/run$run.xml" || fail "the dumps of runs 1 and $run differ"
    echo "run $run: $laps laps, $run_frames frames in $ran s:" \
        "$(echo "scale=3; 1000 * $ran / $run_frames" | bc) ms a frame" | tee -a "$out/summary"
done
soak_seconds=$(($(date +%s) - soak_start))

# 1, again: the same world after the long run as before it.
after_seconds=$(timed_replay "$out/lap.xml" "$lap_frames" "$out/after.xml" "$out/after.log")
ms_per_frame_after=$(echo "scale=3; 1000 * $after_seconds / $lap_frames" | bc)
cmp -s "$out/before.xml" "$out/after.xml" || fail "the two replays' dumps differ"

# The memory curve, one line a minute, and each run's growth after its
# warm-up against the highest sample of the warm-up.
awk -F, -v warmup="$warmup" '
    function report() {
        if (run == "") return
        if (base == "") { printf "run %d: no sample after the warm-up\n", run; failed = 1; return }
        growth = 100 * (top - base) / base
        printf "run %d: growth after %d s: %.2f %% (at most %d KiB before, at most %d KiB after)\n",
            run, warmup, growth, base, top
        if (growth >= 1) failed = 1
    }
    NR == 1 { next }
    $1 != run { report(); run = $1; early = 0; base = ""; top = 0; minute = 0 }
    $2 < warmup && $3 > early { early = $3 }
    $2 >= warmup { if (base == "") base = early; if ($3 > top) top = $3 }
    $2 >= minute * 60 { printf "  run %d  %5d s  %8d KiB\n", $1, $2, $3; minute++ }
    END { report(); exit failed }' "$out/memory.csv" | tee -a "$out/summary" ||
    fail "memory grew"
echo "ran ${soak_seconds} s in ${runs} run(s); a replay of one lap (${lap_frames} frames):" \
    "${ms_per_frame} ms a frame before, ${ms_per_frame_after} ms after" |
    tee -a "$out/summary"
echo "soak: PASS"
