#pragma once

#include <string>

#include "format/SceneTraits.h"
#include "scripts/FlowScript.h"

namespace kelvane {

// The scene the transition screen leads to, from the scene before it and the
// one before that: on into the next level, or back into the level lost.
// Empty when no route matches.
std::string TransitionTarget(const SceneTraitTable& traits, const std::string& previous,
                             const std::string& beforePrevious);

// The transition screen between levels. It never leaves its first stage, so
// it asks for the change again every step until the scene has changed.
class TransitionScript : public FlowScript {
public:
    using FlowScript::FlowScript;

    void Init(Entity entity) override;
};

}  // namespace kelvane
