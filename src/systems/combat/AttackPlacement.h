#pragma once

#include "ecs/Entity.h"

namespace kelvane {

class EcsCore;
struct EntityComponent;

// The state an entity faces by: its current state, or the one before it while
// it stands idle.
int FacingState(const EntityComponent& entity);

// Puts the player's sword box and shot point where the current combo phase
// and the player's facing put them.
void PlaceAttackBoxAndShotPoint(EcsCore& ecs, Entity player);

}  // namespace kelvane
