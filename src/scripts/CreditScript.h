#pragma once

#include "scripts/ScriptContext.h"
#include "systems/ScriptSystem.h"

namespace kelvane {

// The credits roll: moves its entity up a fixed distance every step and
// returns to the main menu once it has passed the top.
class CreditScript : public Script {
public:
    static constexpr float kRisePerStep = 3.5f;
    static constexpr float kTop = 5400.0f;

    explicit CreditScript(ScriptContext context) : context_(std::move(context)) {}

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;

private:
    ScriptContext context_;
};

}  // namespace kelvane
