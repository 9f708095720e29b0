# Every menu overlay fits the window it is shown in: at 1280 by 720 (the
# shipped window), 1024 by 576 and 1920 by 1200 (16:10), the pause menu's
# pages and quit box and the main menu's quit box, its four settings pages
# and how-to-play screen each show their whole frame inside the window, centred,
# with the highlighted button inside the frame.
source "$(dirname "$0")/lib.sh" "$@"

REPO=$(cd "$DATA/../.." && pwd)
RECORDINGS="$DATA/menus"
PAUSE_FRAME="27 32 39"
MENU_PANEL="47 58 72"
LIT="244 240 200"

# A data root showing the repository's files in a window of another size.
make_sized_root() {  # root width height
    mkdir -p "$1/Config"
    for folder in Assets Game Scenes MapData GridData src; do ln -s "$REPO/$folder" "$1/$folder"; done
    cp "$REPO"/Config/*.xml "$1/Config/"
    sed -i "s/Width=\"[0-9]*\" Height=\"[0-9]*\"/Width=\"$2\" Height=\"$3\"/" "$1/Config/EngineConfig.xml"
}

# The overlay: name, scene, frames to run, recording, colour of its frame,
# colour of its highlighted button ("-" for none).
OVERLAYS="
pause-settings FORESTSTAGE 180 pause_open $PAUSE_FRAME $LIT
pause-character FORESTSTAGE 150 pause_character $PAUSE_FRAME $LIT
pause-instructions1 FORESTSTAGE 160 pause_instructions $PAUSE_FRAME $LIT
pause-instructions2 FORESTSTAGE 260 pause_instructions $PAUSE_FRAME $LIT
pause-quitbox FORESTSTAGE 200 pause_quitbox $PAUSE_FRAME $LIT
menu-quitbox NEWESTMAINMENU 60 menu_quitbox $MENU_PANEL $LIT
menu-audio NEWESTMAINMENU 60 menu_audio $MENU_PANEL $LIT
menu-graphics NEWESTMAINMENU 90 menu_graphics $MENU_PANEL $LIT
menu-options NEWESTMAINMENU 90 menu_options $MENU_PANEL $LIT
menu-controls NEWESTMAINMENU 150 menu_controls $MENU_PANEL $LIT
menu-howto NEWESTMAINMENU 60 menu_howto $MENU_PANEL - - -
"

check_overlay() {  # shot width height what frame-r g b lit-r g b
    local shot=$1 width=$2 height=$3 what=$4 row column left top right bottom
    local frame="$5 $6 $7" lit="$8 $9 ${10}"
    row=$("$PROBE" "$shot" $frame 0 $((height / 2)) $((width - 1)) $((height / 2))) ||
        fail "$what: no frame across the middle of the window"
    column=$("$PROBE" "$shot" $frame $((width / 2)) 0 $((width / 2)) $((height - 1))) ||
        fail "$what: no frame down the middle of the window"
    read -r left _ right _ _ <<<"$row"
    read -r _ top _ bottom _ <<<"$column"
    [ "$left" -gt 0 ] && [ "$top" -gt 0 ] && [ "$right" -lt $((width - 1)) ] &&
        [ "$bottom" -lt $((height - 1)) ] ||
        fail "$what: the frame ($left $top $right $bottom) leaves the ${width}x$height window"
    local margin=$(((width - 1 - right) - left))
    [ "${margin#-}" -le 2 ] || fail "$what: the frame ($left to $right) is not centred"
    [ "$lit" = "- - -" ] && return
    local box
    box=$("$PROBE" "$shot" $lit $left $top $right $bottom) || fail "$what: no highlighted button"
    read -r bl bt br bb _ <<<"$box"
    local outside
    outside=$("$PROBE" "$shot" $lit 0 0 $((width - 1)) $((height - 1)))
    [ "$box" = "$outside" ] ||
        fail "$what: highlighted pixels ($outside) lie outside the frame ($left $top $right $bottom)"
}

for size in 1280x720 1024x576 1920x1200; do
    width=${size%x*}
    height=${size#*x}
    root="$SCRATCH/root-$size"
    make_sized_root "$root" "$width" "$height"
    while read -r name scene frames recording fr fg fb lr lg lb; do
        [ -n "$name" ] || continue
        shot="$SCRATCH/$name-$size.png"
        xvfb-run -a -s "-screen 0 2000x1300x24" "$KELVANE" --root "$root" --scene "$scene" \
            --frames "$frames" --fixed-step --seed 1 --playback "$RECORDINGS/$recording.xml" \
            --screenshot "$shot" >"$SCRATCH/log" 2>&1 ||
            { cat "$SCRATCH/log"; fail "$name at $size did not run"; }
        check_overlay "$shot" "$width" "$height" "$name at $size" $fr $fg $fb $lr $lg $lb
    done <<<"$OVERLAYS"
done

# And by hand at the shipped window: from the main menu into the forest, the
# opening dialogue paged through with Space, the pause menu opened with P, down
# to Settings and in, then Escape until the menu has gone. Each key is held
# until the screen shows its effect (points of the 1280 by 720 layout).
drive_game "$(window_title "$REPO")" "
    ( set -e
      IMAGE='0 0 1279 719'
      wait_until logged 1 'Scene NEWESTMAINMENU loaded'
      hold_until Return logged 1 'Scene NewCutsceneIntro1 loaded'
      hold_until space logged 1 'Scene FORESTSTAGE loaded'
      # A frame of the software renderer on a loaded machine can outlast a
      # short press: Space is held a second for each page.
      for page in \$(seq 20); do
          WAIT_SECONDS=3 hold_until p pixel_is 142 360 '$PAUSE_FRAME' && break
          xdotool keydown space; sleep 1; xdotool keyup space
      done
      hold_until Down pixel_is 640 160 '$LIT'
      hold_until Down pixel_is 720 160 '$LIT'
      hold_until Return pixel_is 253 275 '$LIT'
      shoot \"\$SCRATCH/keys-settings.png\"
      closed() { ! pixel_is 142 360 '$PAUSE_FRAME'; }
      for press in \$(seq 4); do
          WAIT_SECONDS=2 hold_until Escape closed && break
      done
      closed )
    acted=\$?
    kill -TERM \$game
    wait \$game || exit
    exit \$acted" \
    --root "$REPO" --scene NEWESTMAINMENU --seed 1
check_overlay "$SCRATCH/keys-settings.png" 1280 720 "the settings page reached by keys" \
    $PAUSE_FRAME $LIT
echo "PASS"
