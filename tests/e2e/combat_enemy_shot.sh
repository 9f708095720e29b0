# A ranged enemy with the player in range winds up and shoots: the shot
# takes 5 health and knocks the player away from it, then bursts.
source "$(dirname "$0")/combat_replays.bash" "$@"

# Before the shot lands, and once it has, before the second wind-up ends.
replay Sniper standing.xml 60 1 "$SCRATCH/aiming.xml"
expect_equal "$(value_of "$SCRATCH/aiming.xml" Player Health Value)" 100 "health during the wind-up"
grep -q '<Type Value="EnemyProjectile"' "$SCRATCH/aiming.xml" && fail "a shot before the wind-up ended"

replay Sniper standing.xml 240 1 "$SCRATCH/hit.xml"
expect_equal "$(value_of "$SCRATCH/hit.xml" Player Health Value)" 95 "health after one shot"
x=$(value_of "$SCRATCH/hit.xml" Player Position X)
awk -v x="$x" 'BEGIN { exit !(x > 250) }' || fail "the shot did not push the player away (x = $x)"
grep -q '<Type Value="EnemyProjectile"' "$SCRATCH/hit.xml" && fail "the shot did not go"
echo "PASS"
