#pragma once

#include "ecs/Entity.h"

namespace kelvane {

class EcsCore;

// Sets a freshly read emitter's live count to what its slots hold: a stored
// count below the live slots would otherwise run below zero as they die.
void RecountLoadedParticles(EcsCore& ecs, Entity entity);

}  // namespace kelvane
