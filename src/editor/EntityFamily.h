#pragma once

#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

struct World;

// The entity, then every live entity linked to it as a child, grandchild and
// so on. The root need not be alive any more: the links still name it.
std::vector<Entity> WithDescendants(World& world, Entity root);

// Destroys the live children of an entity, and theirs, through their lists.
// The editor deletes a parent together with its children, so that one edit,
// and one undo, covers the whole family.
void DestroyDescendants(World& world, Entity root);

}  // namespace kelvane
