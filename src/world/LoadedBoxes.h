#pragma once

#include "ecs/Entity.h"

namespace kelvane {

class EcsCore;

// Builds the collider box and the attack boxes of a freshly read entity
// around their pivots, scaled and turned as the file says, so that what runs
// before the first collision step (combat, the editor's outlines) meets real
// boxes and not empty ones.
void SetUpLoadedBoxes(EcsCore& ecs, Entity entity);

}  // namespace kelvane
