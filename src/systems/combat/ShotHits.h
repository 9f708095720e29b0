#pragma once

#include "ecs/Entity.h"

namespace kelvane {

struct World;

// What the player's shots do to what they reach; the player is the one whose
// combat record fired them.

// An arrow or fireball pushes an enemy, takes the weapon's damage and is
// spent, whatever it hit.
void ArrowHit(World& world, Entity player, Entity arrow, Entity target);

// The explosive arrow pushes an enemy and bursts on enemies and solids.
void ExplosiveArrowHit(World& world, Entity player, Entity arrow, Entity target);

// The tornado burns the enemies it reaches, a while apart, and dies down
// against a solid.
void TornadoHit(World& world, Entity player, Entity tornado, Entity target);

}  // namespace kelvane
