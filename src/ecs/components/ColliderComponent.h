/*
 * Gives an entity a current and a previous collision box along with its contacts; the multimap
 * lets several entities of one type be recorded side by side.
 */
#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <string_view>

#include "ecs/Entity.h"
#include "ecs/components/BoundingBox.h"

namespace kelvane {

struct ColliderComponent {
    static constexpr std::string_view kName = "ColliderComponent";

    // Entities touched this frame, keyed by their EntityType.
    std::multimap<int, Entity> Contacts;
    BoundingBox Box;
    BoundingBox PreviousBox;
    glm::vec2 TransformOffset{0.0f, 0.0f};
    bool IsTrigger = false;

    bool operator==(const ColliderComponent&) const = default;
};

}  // namespace kelvane
