#pragma once

#include "scripts/ContextScript.h"

namespace kelvane {

// The main menu's full-screen checkbox: its sheet's right half is checked.
class FullscreenCheckBox : public ContextScript {
public:
    using ContextScript::ContextScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
};

}  // namespace kelvane
