# Runs one fuzz target: first every input kept under regressions/NAME (each
# once made the target fail), then new inputs for SECONDS seconds from the
# seeds under corpus/NAME. What the run finds stays in a scratch folder; an
# input that fails is written to fuzz-artifacts/ in the working directory.
#
#   run.sh TARGET-PROGRAM FUZZ-SOURCE-FOLDER NAME SECONDS
set -u
program=$1
source=$2
name=$3
# `make fuzz SECONDS=N` sets KELVANE_FUZZ_SECONDS.
seconds=${KELVANE_FUZZ_SECONDS:-$4}

found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
mkdir -p fuzz-artifacts
# The WAV target plays into SDL's silent driver.
export SDL_AUDIODRIVER=dummy

regressions="$source/regressions/$name"
if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
    "$program" "$regressions"/* 2>"$found/regressions.log" ||
        { cat "$found/regressions.log"; echo "FAIL: a kept regression input fails again"; exit 1; }
fi

"$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$PWD/fuzz-artifacts/$name-" "$found" "$source/corpus/$name" \
    2>"$found/run.log"
status=$?
# The coverage reached (the last status line), then the run's figures.
grep -E '^#[0-9]+.*cov:' "$found/run.log" | tail -n 1
grep -E 'stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb' "$found/run.log"
if [ $status -ne 0 ]; then
    tail -n 60 "$found/run.log"
    echo "FAIL: $name found an input that fails; it is under fuzz-artifacts/"
    exit 1
fi
echo "PASS"
