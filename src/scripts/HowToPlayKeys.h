#pragma once

#include "scripts/ContextScript.h"

namespace kelvane {

// The how-to-play screen's lines name the controls the player has: the bound
// keys, or the pad's controls after pad input.
class HowToPlayKeys : public ContextScript {
public:
    using ContextScript::ContextScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
};

}  // namespace kelvane
