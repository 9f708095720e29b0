#pragma once

namespace kelvane {

// The choices a player makes on the settings' Options page. Replays and
// fixed-step runs always play with these defaults, so a recording means the
// same game whatever a player has chosen.
struct PlayerOptions {
    // Damage taken halved, rounded up.
    bool assist = false;
    // Hits and strikes shake the camera.
    bool screenShake = true;
    // A thin bar over an enemy that has lost health, for a while after a hit.
    bool enemyHealthBars = true;

    bool operator==(const PlayerOptions&) const = default;
};

// The damage the player takes from a hit of `damage`: with assist, half of
// it, rounded up, so that every hit still hurts.
constexpr int DamageTaken(const PlayerOptions& options, int damage) {
    return options.assist ? (damage + 1) / 2 : damage;
}

}  // namespace kelvane
