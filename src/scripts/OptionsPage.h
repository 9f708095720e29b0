#pragma once

#include "scripts/ContextScript.h"

namespace kelvane {

// The options page's ON and OFF and its highlight, drawn afresh every frame
// from the player's options and the row chosen.
class OptionsPage : public ContextScript {
public:
    using ContextScript::ContextScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
};

}  // namespace kelvane
