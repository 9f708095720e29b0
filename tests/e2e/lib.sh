# Shared by the end-to-end tests: the program, the fixture data, the pixel
# probe, a scratch folder and small assertions.
set -u
KELVANE=$1
DATA=$2
PROBE=$3
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1

fail() {
    echo "FAIL: $*"
    exit 1
}

expect_contains() {  # file text
    grep -qF -- "$2" "$1" || { echo "--- $1:"; cat "$1"; fail "expected to see: $2"; }
}

run_virtual() {  # runs the program under a virtual X server
    xvfb-run -a -s "-screen 0 1280x720x24" "$KELVANE" "$@"
}
