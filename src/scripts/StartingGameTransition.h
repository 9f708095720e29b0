#pragma once

#include "scripts/ScriptContext.h"
#include "systems/ScriptSystem.h"

namespace kelvane {

// A splash screen: shows for three seconds, then opens the next splash screen
// or, after the last, the main menu.
class StartingGameTransition : public Script {
public:
    static constexpr float kShowTime = 3.0f;

    explicit StartingGameTransition(ScriptContext context) : context_(std::move(context)) {}

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;

private:
    ScriptContext context_;
    float timer_ = 0.0f;
};

}  // namespace kelvane
