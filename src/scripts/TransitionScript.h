#pragma once

#include <string>

#include "scripts/ScriptContext.h"
#include "systems/ScriptSystem.h"

namespace kelvane {

// The scene the transition screen leads to, from the scene before it and the
// one before that: on into the next level, or back into the level lost.
// Empty when no route matches.
std::string TransitionTarget(const std::string& previous, const std::string& beforePrevious);

// The transition screen between levels. It never leaves its first stage, so
// it asks for the change again every step until the scene has changed.
class TransitionScript : public Script {
public:
    explicit TransitionScript(ScriptContext context) : context_(std::move(context)) {}

    void Init(Entity entity) override;

private:
    ScriptContext context_;
};

}  // namespace kelvane
