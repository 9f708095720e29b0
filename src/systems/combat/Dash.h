#pragma once

#include "ecs/Entity.h"

namespace kelvane {

struct PlayerCombatComponent;
struct World;

// The player's dash. The "PlayerDash" action starts it by setting the dashing
// flag; the combat update drives it in every fixed step until its duration
// has passed.

// While dashing, sets the player's velocity from its held force times the
// dash factor and moves it at once; the dash keeps the direction that was
// held when it began, since movement leaves the force alone meanwhile.
void DriveDash(World& world, Entity player);

// Counts the dash down and ends it after its duration.
void AdvanceDashTimer(PlayerCombatComponent& combat, float dt);

}  // namespace kelvane
