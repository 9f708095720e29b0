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

}  // namespace kelvane
