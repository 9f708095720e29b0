#pragma once

#include <cstddef>

#include "scripts/FlowScript.h"

namespace kelvane {

// The dungeon caving in on a player who breaks too many walls: a rumbling
// shake once half of the level's breakable walls are down, the collapse once
// three quarters are, and then defeat.
class DungeonCollapse : public FlowScript {
public:
    static constexpr float kRumbleTime = 2.0f;
    static constexpr float kCollapseTime = 3.0f;
    static constexpr float kCollapseShake = 50.0f;
    static constexpr float kStartShake = 25.0f;
    // How fast the rumble's shake dies away, per second of frame time.
    static constexpr float kShakeFade = 10.0f;

    using FlowScript::FlowScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;

    // The rumble's shake, for the whole run: each collapse goes on from
    // where the last one left it, below zero too.
    float shakeX = kStartShake;
    float shakeY = kStartShake;

private:
    void Rumble(Entity entity);
    void Collapse(Entity entity);
    void PlayOnce(Entity entity, bool second);

    std::size_t wallTotal_ = 0;
    float timer_ = 0.0f;
    int phase_ = 0;
    bool soundPlayed_ = false;
};

}  // namespace kelvane
