# Shared by the combat replays: a data root made from tests/data/combat that
# sees the game's own animations, replays, and reading dumped entities.
source "$(dirname "$0")/lib.sh" "$@"

ROOT=$SCRATCH/root
cp -r "$DATA/combat" "$ROOT"
ln -s "$(cd "$DATA/../.." && pwd)/Assets" "$ROOT/Assets"

replay() {  # scene recording frames seed dump
    "$KELVANE" --headless --root "$ROOT" --scene "$1" --frames "$3" --fixed-step --seed "$4" \
        --playback "$ROOT/$2" --dump-scene "$5" >"$SCRATCH/log" 2>&1 ||
        { cat "$SCRATCH/log"; fail "the replay of $2 in $1 failed"; }
}

# The dumped entity named NAME, from its start tag to its end tag; empty when
# there is none.
entity_named() {  # dump name
    awk -v name="$2" '
        /^  <Entity[0-9]+>$/ { block = ""; inside = 1 }
        inside { block = block $0 "\n" }
        /^  <\/Entity[0-9]+>$/ { if (index(block, "Name=\"" name "\"")) printf "%s", block; inside = 0 }
    ' "$1"
}

# One value of a dumped entity: the attribute ATTR of the element ELEMENT.
value_of() {  # dump name element attribute
    entity_named "$1" "$2" | sed -n "s/.*<$3 [^>]*$4=\"\([^\"]*\)\".*/\1/p" | head -n 1
}

# The root element of a dump: the scene the world was in.
scene_of() {  # dump
    sed -n '2s/^<\([A-Za-z0-9]*\)>$/\1/p' "$1"
}

expect_equal() {  # seen wanted what
    [ "$1" = "$2" ] || fail "$3: '$1', not '$2'"
}
