#!/usr/bin/env bash
# Start-up time: from the program's start to a level's first drawn frame, cold and warm.
#
#   scripts/startup-time.sh [RUNS] [PROGRAM] [LEVEL]   (defaults: 5, build/kelvane, FORESTSTAGE)
#
# Each run is `PROGRAM --scene LEVEL --frames 30` under xvfb-run; the figure is the
# "Start-up:" line of its log. The runs share a fresh cache folder (XDG_CACHE_HOME), so the
# first is a first start: no decoded image kept, and the data files (Assets, Scenes,
# MapData, GridData, Config, src/Shaders) dropped from the page cache so that it reads them
# from disk. The warm runs follow at once. Prints the cold line, each warm line, and the cold
# and median warm totals. Run it under `taskset -c 0,1` for two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
program=${2:-build/kelvane}
level=${3:-FORESTSTAGE}
[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 2; }
XDG_CACHE_HOME=$(mktemp -d)
export XDG_CACHE_HOME
trap 'rm -rf "$XDG_CACHE_HOME"' EXIT

# Asks the kernel to forget the cached pages of every data file; no root needed.
drop_data_from_cache() {
    python3 - <<'PY'
import os
for top in ("Assets", "Scenes", "MapData", "GridData", "Config", "src/Shaders"):
    for folder, _, files in os.walk(top):
        for name in files:
            fd = os.open(os.path.join(folder, name), os.O_RDONLY)
            os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
            os.close(fd)
PY
}

startup_line() {
    # A player's own settings and progress neither change the figure nor are
    # changed by it.
    xvfb-run -a "$program" --scene "$level" --frames 30 --user-dir "$XDG_CACHE_HOME/user" 2>&1 |
        grep -o 'Start-up: .*' \
        || { echo "no Start-up line from $program" >&2; exit 1; }
}

total_ms() { sed -n 's/.*drawn \([0-9]*\) ms after start.*/\1/p'; }

drop_data_from_cache
cold=$(startup_line)
echo "cold: $cold"
warm_totals=()
for _ in $(seq 2 "$runs"); do
    line=$(startup_line)
    echo "warm: $line"
    warm_totals+=("$(total_ms <<<"$line")")
done
echo "cold total $(total_ms <<<"$cold") ms"
if [ ${#warm_totals[@]} -gt 0 ]; then
    median=$(printf '%s\n' "${warm_totals[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    echo "warm total ${median} ms (median of ${#warm_totals[@]})"
fi
