#pragma once

#include "ecs/Entity.h"

namespace kelvane {

class EcsCore;
struct EnemyCombatComponent;

// Ends the wind-up of an attacking enemy, so that its attack finishes on the
// next step.
void InterruptAttack(EnemyCombatComponent& combat);

// Staggers a damaged enemy: hurt for its hurt duration, its hit animation by
// kind and facing, its attack interrupted.
void HurtEnemy(EcsCore& ecs, Entity enemy);

}  // namespace kelvane
