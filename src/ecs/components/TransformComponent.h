/*
 * Places an entity by position, rotation and scale; a new one sits at the origin, unrotated, with
 * a scale of 64 by 64.
 */
#pragma once

#include <glm/vec2.hpp>
#include <string_view>

namespace kelvane {

struct TransformComponent {
    static constexpr std::string_view kName = "TransformComponent";

    glm::vec2 Position{0.0f, 0.0f};
    float Rotation = 0.0f;
    glm::vec2 Scale{64.0f, 64.0f};

    bool operator==(const TransformComponent&) const = default;
};

}  // namespace kelvane
