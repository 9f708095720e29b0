#pragma once

#include "scripts/ScriptContext.h"
#include "systems/ScriptSystem.h"

namespace kelvane {

// An area trigger: when the player walks in, the dormant enemies inside it
// wake, play their spawn animation and stay harmless while it lasts.
class ActivateEnemiesScript : public Script {
public:
    static constexpr float kSpawnTime = 1.4f;

    explicit ActivateEnemiesScript(ScriptContext context) : context_(std::move(context)) {}

    void Init(Entity entity) override;
    void Update(Entity entity) override;

private:
    void Wake(Entity enemy);

    ScriptContext context_;
};

}  // namespace kelvane
