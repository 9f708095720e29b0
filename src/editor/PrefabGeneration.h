#pragma once

#include "ecs/Entity.h"

namespace kelvane {

struct World;

// An entity dragged from the Hierarchy onto the Assets window: writes it as
// "Assets/Prefabs/<name without spaces>Prefab.xml", without its parent link,
// when it is still live and its name makes a plain file name. Says so once
// the file is in place (and that an older one was replaced), or why not.
bool GeneratePrefab(World& world, Entity dragged);

}  // namespace kelvane
