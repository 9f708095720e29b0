#pragma once

#include "ecs/Entity.h"

namespace kelvane {

class EcsCore;

// Creates the entity under a particular free id, as if it had never been
// freed: the other free ids keep their order. An undone deletion brings an
// entity back under its own id this way, so kept ids stay valid. Costs one
// pass over the free ids.
Entity CreateEntityWithId(EcsCore& ecs, Entity entity);

}  // namespace kelvane
