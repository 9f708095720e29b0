#!/usr/bin/env bash
# Runs the browser build's tests (web/tests/*.sh) against a built WEB_DIR,
# the native program (for the dump to compare with) and the screenshot pixel
# probe of the desktop build; fails when any of them fails.
#   web/test.sh WEB_DIR KELVANE PROBE
set -u
here=$(cd "$(dirname "$0")" && pwd)
failed=0
for test in "$here"/tests/*.sh; do
    [ "$(basename "$test")" = lib.sh ] && continue
    name=web.$(basename "$test" .sh)
    start=$SECONDS
    if output=$(bash "$test" "$@" 2>&1); then
        echo "$name: passed ($((SECONDS - start)) s)"
    else
        echo "$name: FAILED ($((SECONDS - start)) s)"
        # Chromium's own complaints about the missing system bus say nothing.
        grep -v 'dbus\|bluez\|UPower\|ScreenSaver\|vaapi\|gbm_support\|sandbox_linux' <<<"$output" |
            tail -n 40
        failed=1
    fi
done
exit $failed
