# Shared by the browser build's tests, on top of the end-to-end tests' own
# helpers (tests/e2e/lib.sh: the scratch folder, waits, key holds, pixel
# probes): the page served on 127.0.0.1 from a scratch folder that holds the
# build's files (and whatever a test adds), and Debian's Chromium drawing
# WebGL 2 through SwiftShader.
#   source lib.sh WEB_DIR KELVANE PROBE
WEB_DIR=$(cd "$1" && pwd)
REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$REPO/tests/e2e/lib.sh" "$2" "$REPO/tests/data" "$3"
SITE="$SCRATCH/site"
SERVER=""
trap '[ -n "$SERVER" ] && kill "$SERVER"; rm -rf "$SCRATCH"' EXIT

# Chromium's sandbox does not start for root or in most containers; a
# profile in the scratch folder keeps each run from the last one's cache.
CHROMIUM=(chromium --no-sandbox --use-angle=swiftshader --enable-unsafe-swiftshader
    --user-data-dir="$SCRATCH/profile" --no-first-run --no-default-browser-check
    --disable-background-timer-throttling --disable-renderer-backgrounding)

# Serves the build's files, with links so nothing is copied, from a port the
# system picks; sets URL to the page's address.
serve() {
    mkdir -p "$SITE"
    local file
    for file in index.html page.js kelvane.js kelvane.wasm kelvane-data.js kelvane.data; do
        [ -f "$WEB_DIR/$file" ] || fail "no $WEB_DIR/$file: run make web"
        ln -sf "$WEB_DIR/$file" "$SITE/$file"
    done
    python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$SITE" >"$SCRATCH/server.log" 2>&1 &
    SERVER=$!
    local port=""
    for _ in $(seq 50); do
        port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$SCRATCH/server.log" | head -n 1)
        [ -n "$port" ] && break
        sleep 0.1
    done
    [ -n "$port" ] || fail "the page's server did not start: $(cat "$SCRATCH/server.log")"
    URL="http://127.0.0.1:$port/index.html"
}

# The page after a run to its end in headless Chromium, as HTML: the page's
# own clock runs as fast as the work allows (virtual time), up to
# BUDGET_SECONDS of it. The console's lines go to $SCRATCH/console.log.
run_headless() {  # query
    timeout 600 "${CHROMIUM[@]}" --headless=new --window-size=1280,720 \
        --virtual-time-budget=$((${BUDGET_SECONDS:-600} * 1000)) --enable-logging=stderr --v=0 \
        --dump-dom "$URL?$1" 2>"$SCRATCH/console.log"
}

# The text of the page's <pre id="dump"> in a page's HTML.
dump_of() {  # html-file
    python3 -c '
import html, re, sys
page = open(sys.argv[1], encoding="utf-8").read()
found = re.search(r"<pre id=\"dump\">(.*?)</pre>", page, re.S)
sys.stdout.write(html.unescape(found.group(1)) if found else "")' "$1"
}

# The exit status the page reports when the run has ended; empty before.
exit_status_of() {  # html-file
    sed -n 's/.*data-exit-status="\([0-9]*\)".*/\1/p' "$1" | head -n 1
}
