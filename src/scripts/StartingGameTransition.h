#pragma once

#include "scripts/FlowScript.h"

namespace kelvane {

// A splash screen: shows for three seconds, then opens the next splash screen
// or, after the last, the main menu.
class StartingGameTransition : public FlowScript {
public:
    static constexpr float kShowTime = 3.0f;

    using FlowScript::FlowScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;

private:
    float timer_ = 0.0f;
};

}  // namespace kelvane
