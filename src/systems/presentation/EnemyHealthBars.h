#pragma once

#include <unordered_map>
#include <vector>

#include "ecs/Entity.h"
#include "graphics/RenderFrame.h"

namespace kelvane {

struct World;

// Which enemies show a health bar: one that has lost health, until two
// seconds after its last hit. It only watches the enemies' health, so the
// world holds nothing of it: a replay's world is the same with bars or
// without.
class EnemyHealthBars {
public:
    static constexpr float kShownFor = 2.0f;

    // Looks at every enemy's health once a frame; `dt` is the simulated time
    // since the last look (0 while paused).
    void Update(World& world, float dt);
    // The bars to draw this frame, over each enemy's head.
    std::vector<HealthBar> Bars(World& world) const;

private:
    struct Seen {
        int full = 0;
        int last = 0;
        float left = 0.0f;
        bool alive = false;
    };
    std::unordered_map<Entity, Seen> seen_;
};

}  // namespace kelvane
