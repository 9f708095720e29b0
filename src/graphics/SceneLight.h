#pragma once

#include <glm/vec3.hpp>

namespace kelvane {

// The light that hangs over the camera target in the lit levels.
struct SceneLight {
    glm::vec3 position{0.0f, 0.0f, 26.0f};
    glm::vec3 colour{1.0f, 1.0f, 1.0f};
    float ambientCoefficient = 0.5f;
    float materialDiffuse = 1.0f;
    float specularShininess = 64.0f;
};

// A point light as the world pass met it: the entity's position (z always 0)
// and its PointLightComponent values.
struct PointLight {
    glm::vec3 position{0.0f};
    float ambient = 0.1f;
    float specular = 32.0f;
};

// The light shader's pointLight array holds this many; further lights of a
// frame are not sent.
inline constexpr int kMaxPointLights = 64;

}  // namespace kelvane
