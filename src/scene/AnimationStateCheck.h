#pragma once

#include <functional>
#include <string>

#include "ecs/Entity.h"

namespace kelvane {

struct World;
class AnimationLibrary;

// Warns, once for each file and name, of the live entities whose
// AnimationState names no animation of their type and is no tag or resting
// state either: most likely a mistyped name, which leaves the sprite on its
// stored frame. `fileOf` names the file an entity came from.
void WarnOfUnknownAnimationStates(World& world, const AnimationLibrary& library,
                                  const std::function<std::string(Entity)>& fileOf);

}  // namespace kelvane
