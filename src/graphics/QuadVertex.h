#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace kelvane {

// One corner of a sprite quad as the vertex buffer holds it: 13 tightly
// packed floats, the first four fields at the shaders' locations 0 to 3 in
// field order. The slot is the quad's texture within its batch; no shader
// reads it: the renderer draws each run of one slot with a uniform naming
// that slot's sampler.
struct QuadVertex {
    glm::vec3 position{0.0f};
    glm::vec4 colour{1.0f};
    glm::vec3 normal{0.0f, 0.0f, 1.0f};
    glm::vec2 texCoord{0.0f};
    float slot = 0.0f;
};

static_assert(sizeof(QuadVertex) == 52, "the vertex buffer holds 52-byte vertices");

}  // namespace kelvane
