#pragma once

#include "graphics/UVGrid.h"
#include "scripts/ContextScript.h"

namespace kelvane {

// A skill's cooldown icon: one row of ten cells on a sheet of two rows (ice
// on top, fire below). Cell 0 while the skill cannot be paid for or has just
// been cast, then a cell for every tenth of the cooldown gone, cell 9 ready.
class SkillCooldownUI : public ContextScript {
public:
    enum Skill { kIce = 0, kFire = 1 };

    SkillCooldownUI(ActionContext& context, Skill skill) : ContextScript(context), skill_(skill) {}

    void Init(Entity entity) override;
    void Update(Entity entity) override;

private:
    Skill skill_;
    UVGrid cells_;
};

// The icon's cell for a cooldown of `remaining` out of `full` seconds.
int CooldownCell(float remaining, float full, bool affordable);

}  // namespace kelvane
