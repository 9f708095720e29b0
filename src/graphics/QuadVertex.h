#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace kelvane {

// One corner of a sprite quad as the vertex buffer holds it, at locations 0
// to 4 in field order, so its layout is part of the shaders' contract: 13
// tightly packed floats. The slot is the quad's texture within its batch;
// the renderer draws each run of one slot with that slot's sampler.
struct QuadVertex {
    glm::vec3 position{0.0f};
    glm::vec4 colour{1.0f};
    glm::vec3 normal{0.0f, 0.0f, 1.0f};
    glm::vec2 texCoord{0.0f};
    float slot = 0.0f;
};

static_assert(sizeof(QuadVertex) == 52, "the shaders expect a 52-byte vertex");

}  // namespace kelvane
