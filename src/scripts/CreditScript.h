#pragma once

#include "scripts/FlowScript.h"

namespace kelvane {

// The credits roll: moves its entity up a fixed distance every step and
// returns to the main menu once it has passed the top.
class CreditScript : public FlowScript {
public:
    static constexpr float kRisePerStep = 3.5f;
    static constexpr float kTop = 5400.0f;

    using FlowScript::FlowScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;
};

}  // namespace kelvane
