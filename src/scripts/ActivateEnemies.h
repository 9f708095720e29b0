#pragma once

#include "scripts/FlowScript.h"

namespace kelvane {

// An area trigger: when the player walks in, the dormant enemies inside it
// wake, play their spawn animation and stay harmless while it lasts.
class ActivateEnemiesScript : public FlowScript {
public:
    static constexpr float kSpawnTime = 1.4f;

    using FlowScript::FlowScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;

private:
    void Wake(Entity enemy);
};

}  // namespace kelvane
