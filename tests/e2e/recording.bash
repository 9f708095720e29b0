# Writes a recording by hand for the level tests (sourced, not a test):
#   recording NAME STEP... >FILE
# where each STEP is ACTION:FRAMES, the action pressed in each of that many
# frames ("wait" presses nothing), starting at the second frame, whose
# action a replay skips.
recording() {
    local name=$1 frame=2 index=0 lines=""
    shift
    for step in "$@"; do
        local action=${step%%:*} frames=${step##*:}
        for _ in $(seq "$frames"); do
            if [ "$action" != wait ]; then
                index=$((index + 1))
                lines+=$(printf '  <Frame%d Time="%.3f" Action="%s"/>' "$index" \
                    "$(awk -v f="$frame" 'BEGIN { print f / 60 }')" "$action")$'\n'
            fi
            frame=$((frame + 1))
        done
    done
    printf '<%s>\n  <FrameSize Value="%d"/>\n%s  <EndTimer Value="1000"/>\n</%s>\n' \
        "$name" "$index" "$lines" "$name"
}
