# Saying yes in a quit box ends the program long before its frames run out:
# from the main menu's quit box, and from the pause menu's quit confirmation.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
RECORDINGS="$DATA/menus"

# A replay that ran to its end logs it; one that was cut short by the quit
# does not, and the world it leaves still shows the box.
quits_early() {  # scene recording dump what
    "$KELVANE" --headless --root "$REPO" --scene "$1" --frames 600 --fixed-step --seed 1 \
        --playback "$2" --dump-scene "$3" >"$SCRATCH/log" 2>&1 ||
        { cat "$SCRATCH/log"; fail "$4: the program did not end cleanly"; }
    if grep -q "Reached end of recording" "$SCRATCH/log"; then
        cat "$SCRATCH/log"
        fail "$4: the program was still running when the recording ended"
    fi
}

quits_early NEWESTMAINMENU "$RECORDINGS/menu_quit.xml" "$SCRATCH/menu.xml" "main menu"
expect_contains "$SCRATCH/menu.xml" '<EntityID Name="YesBoundary" />'

quits_early FORESTSTAGE "$RECORDINGS/pause_quit.xml" "$SCRATCH/forest.xml" "pause menu"
expect_contains "$SCRATCH/forest.xml" '<EntityID Name="QuitYes" />'
echo "PASS"
