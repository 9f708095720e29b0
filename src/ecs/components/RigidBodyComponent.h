/*
 * Holds an entity's physics values: mass, velocity and its limit, force, displacement and gravity.
 */
#pragma once

#include <glm/vec2.hpp>
#include <string_view>

namespace kelvane {

struct RigidBodyComponent {
    static constexpr std::string_view kName = "RigidBodyComponent";

    bool GravityEnabled = false;
    float Mass = 1.0f;
    // Has a value even while GravityEnabled is false, which is the default.
    glm::vec2 GravityScale{0.0f, -9.8f};
    glm::vec2 Velocity{0.0f, 0.0f};
    glm::vec2 MaxVelocity{100.0f, 100.0f};
    glm::vec2 Displacement{0.0f, 0.0f};
    glm::vec2 Force{0.0f, 0.0f};

    bool operator==(const RigidBodyComponent&) const = default;
};

}  // namespace kelvane
