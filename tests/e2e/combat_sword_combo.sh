# A replayed sword combo against a golem of 50 health too heavy to push:
# the first phase takes 10, the second 12, the third's first check 20 and
# its fourth the rest; the corpse plays its death and goes.
source "$(dirname "$0")/combat_replays.bash" "$@"

health_after() {  # frames
    replay Duel sword_combo.xml "$1" 1 "$SCRATCH/duel.xml"
    value_of "$SCRATCH/duel.xml" Golem Health Value
}

expect_equal "$(health_after 36)" 40 "after the first phase"
expect_equal "$(health_after 66)" 28 "after the second phase"
expect_equal "$(health_after 96)" 8 "after the third phase's first check"
replay Duel sword_combo.xml 120 1 "$SCRATCH/dying.xml"
expect_equal "$(value_of "$SCRATCH/dying.xml" Golem EntityState State)" Death "the golem after the fourth check"
replay Duel sword_combo.xml 300 1 "$SCRATCH/after.xml"
[ -z "$(entity_named "$SCRATCH/after.xml" Golem)" ] || fail "the corpse is still there"
expect_contains "$SCRATCH/after.xml" '<EntityID Name="Player" />'
echo "PASS"
