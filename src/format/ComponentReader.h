#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "ecs/Entity.h"
#include "serialization/TextDeserializer.h"

namespace kelvane {

class EcsCore;

// What the loader's bookkeeping needs to know about one loaded entity.
struct LoadedEntityFacts {
    bool hasType = false;
    int type = 0;
    std::string animationName;  // empty when the entity has no animation name
};

// Reads the component elements of one entity element and adds each component
// whose trigger element is present, in the fixed component order. The reader
// must stand on the entity element. With a placement, the entity's position
// is replaced by it.
LoadedEntityFacts ReadEntityComponents(TextDeserializer& reader, EcsCore& ecs, Entity entity,
                                       const glm::vec2* placement);

}  // namespace kelvane
