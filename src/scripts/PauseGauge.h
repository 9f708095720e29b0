#pragma once

#include "scripts/ContextScript.h"

namespace kelvane {

// A gauge of the pause menu's character page (UIHP for health, UIAdrenaline
// for adrenaline): it appears once the window has opened on that page, its
// window over the strip following the value, and disappears when the page
// goes, ready for the next opening.
class PauseGauge : public ContextScript {
public:
    enum Value { kHealth, kAdrenaline };

    PauseGauge(ActionContext& context, Value value) : ContextScript(context), value_(value) {}

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;

private:
    Value value_;
};

}  // namespace kelvane
