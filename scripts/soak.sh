#!/usr/bin/env bash
# Soak: replays the forest headless for a given time and watches the program.
#
#   scripts/soak.sh [SECONDS] [PROGRAM]      (defaults: 3600, build/kelvane)
#
# 1. The same recorded forest walk is replayed twice, before and after the
#    long run: both dumps of the world must be identical.
# 2. One long run replays the walk over and over (the recording repeats it
#    for the whole time) and is sampled every two seconds for its resident
#    memory. After the first minute the memory must stay flat: less than 1 %
#    above what it was at the end of that minute. The log must hold no error.
# Writes memory.csv (seconds, RSS in KiB) and a summary in SOAK_DIR (default:
# a scratch folder, removed unless SOAK_KEEP is set), and prints the memory
# curve and the time per frame.
set -euo pipefail
cd "$(dirname "$0")/.."
REPO=$PWD
seconds=${1:-3600}
program=$(realpath "${2:-build/kelvane}")
warmup=${SOAK_WARMUP:-60}
[ "$seconds" -gt "$warmup" ] || { echo "soak: run for more than ${warmup} s"; exit 2; }

out=${SOAK_DIR:-$(mktemp -d)}
mkdir -p "$out"
[ -n "${SOAK_DIR:-}${SOAK_KEEP:-}" ] || trap 'rm -rf "$out"' EXIT
fail() {
    echo "soak: FAIL: $*"
    exit 1
}

# One lap of the forest from the start: the opening dialogue's pages, a walk
# right along the path with sword swings and a dash, and back left.
LAP_FRAMES=600
lap_actions() {  # first frame of the lap
    local start=$1
    for frame in 10 20 30 40 50; do
        echo "$((start + frame)) DialogueForestSelection"
    done
    for frame in $(seq 60 299); do
        if [ $((frame % 40)) -eq 0 ]; then
            echo "$((start + frame)) PlayerAttack"
        elif [ "$frame" -eq 150 ]; then
            echo "$((start + frame)) PlayerDash"
        else
            echo "$((start + frame)) PlayerMoveRight"
        fi
    done
    for frame in $(seq 300 559); do
        echo "$((start + frame)) PlayerMoveLeft"
    done
}

write_recording() {  # file, laps
    local file=$1 laps=$2 lap
    for lap in $(seq 0 $((laps - 1))); do
        lap_actions $((lap * LAP_FRAMES))
    done | awk -v root="$(basename "$file" .xml)" '
        { frames[NR] = $1; actions[NR] = $2 }
        END {
            printf "<%s>\n  <FrameSize Value=\"%d\"/>\n", root, NR
            for (i = 1; i <= NR; i++)
                printf "  <Frame%d Time=\"%.3f\" Action=\"%s\"/>\n", i, frames[i] / 60, actions[i]
            printf "  <EndTimer Value=\"1000000\"/>\n</%s>\n", root
        }' >"$file"
}

replay() {  # recording, frames, dump, log
    "$program" --headless --root "$REPO" --scene FORESTSTAGE --fixed-step --playback "$1" \
        --frames "$2" --dump-scene "$3" >"$4" 2>&1
}

no_errors() {  # log
    ! grep -v "no loaded bank has the event" "$1" | grep -q "\[error\]"
}

# 1. The short replay, timed.
write_recording "$out/lap.xml" 1
started=$(date +%s.%N)
replay "$out/lap.xml" "$LAP_FRAMES" "$out/before.xml" "$out/before.log" ||
    { cat "$out/before.log"; fail "the replay did not run"; }
lap_seconds=$(echo "$(date +%s.%N) - $started" | bc)
no_errors "$out/before.log" || { cat "$out/before.log"; fail "the replay logged an error"; }
ms_per_frame=$(echo "scale=3; 1000 * $lap_seconds / $LAP_FRAMES" | bc)

# 2. The long run: laps of the walk for about the time, as the first replay
# measured it, then the forest runs on by itself until SIGTERM closes it when
# the time is up.
laps=$(echo "2 + $seconds / ($lap_seconds + 0.001)" | bc)
write_recording "$out/laps.xml" "$laps"
"$program" --headless --root "$REPO" --scene FORESTSTAGE --fixed-step --playback "$out/laps.xml" \
    --frames 1000000000000 --dump-scene "$out/long.xml" >"$out/long.log" 2>&1 &
pid=$!
echo "seconds,rss_kib" >"$out/memory.csv"
start=$(date +%s)
while kill -0 "$pid" 2>/dev/null; do
    now=$(($(date +%s) - start))
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    # Sampled before the close: writing the dump on the way out is no growth.
    [ -n "$rss" ] && echo "$now,$rss" >>"$out/memory.csv"
    if [ "$now" -ge "$seconds" ]; then
        kill -TERM "$pid"
        break
    fi
    sleep 2
done
wait "$pid" || { tail -n 20 "$out/long.log"; fail "the long run ended with an error"; }
no_errors "$out/long.log" || { grep "\[error\]" "$out/long.log" | head; fail "the long run logged an error"; }
ran=$(($(date +%s) - start))

# 1, again: the same world after the long run as before it.
started=$(date +%s.%N)
replay "$out/lap.xml" "$LAP_FRAMES" "$out/after.xml" "$out/after.log" ||
    { cat "$out/after.log"; fail "the second replay did not run"; }
ms_per_frame_after=$(echo "scale=3; 1000 * ($(date +%s.%N) - $started) / $LAP_FRAMES" | bc)
cmp -s "$out/before.xml" "$out/after.xml" || fail "the two replays' dumps differ"

# The memory curve: one line a minute, and the growth after the warm-up.
awk -F, -v warmup="$warmup" '
    NR == 1 { next }
    $1 >= warmup && base == "" { base = $2 }
    $1 >= warmup && $2 > top { top = $2 }
    { last = $2; if ($1 >= minute * 60) { printf "  %4d s  %8d KiB\n", $1, $2; minute++ } }
    END {
        printf "  end     %8d KiB\n", last
        if (base == "") { print "no sample after the warm-up"; exit 1 }
        growth = 100 * (top - base) / base
        printf "growth after %d s: %.2f %% (%d KiB at %d s, at most %d KiB later)\n", warmup, growth, base, warmup, top
        exit !(growth < 1)
    }' "$out/memory.csv" | tee "$out/summary" || { cat "$out/summary"; fail "memory grew"; }
echo "ran ${ran} s; a replay of ${LAP_FRAMES} frames: ${ms_per_frame} ms a frame before," \
    "${ms_per_frame_after} ms after" |
    tee -a "$out/summary"
echo "soak: PASS"
