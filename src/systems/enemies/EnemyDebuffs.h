#pragma once

#include "ecs/Entity.h"

namespace kelvane {

class EcsCore;
struct EnemyCombatComponent;

// Starts the debuff of the kind afresh.
void SetDebuff(EcsCore& ecs, Entity enemy, int kind);

// Ends the debuff of the kind; the end of a freeze gives the AI its speed
// back.
void CleanseDebuff(EcsCore& ecs, Entity enemy, int kind);

// The burn's damage and the freeze's slowing, at the start of a step.
void ApplyDebuffs(EcsCore& ecs, Entity enemy, EnemyCombatComponent& combat);

// The debuffs' clocks at the end of a step; a debuff whose time is up is
// cleansed.
void AdvanceDebuffs(EcsCore& ecs, Entity enemy, EnemyCombatComponent& combat, float dt);

}  // namespace kelvane
