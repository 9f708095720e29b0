#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "systems/WorldSystem.h"

namespace kelvane {

class Renderer;
struct ParticleEmitterComponent;
struct TransformComponent;

// Emitters spray small sprites from their entity: one particle at a time
// from a fixed pool, each flying off at a random speed for a fixed time.
class ParticleSystem : public WorldSystem {
public:
    static constexpr std::uint64_t kMaxLive = 1000;

    // The renderer draws the particles and, in the editor, the spawn boxes.
    ParticleSystem(World& world, Renderer& renderer) : WorldSystem(world), renderer_(renderer) {}

    void Update() override;

private:
    void OutlineBox(const ParticleEmitterComponent& emitter, glm::vec2 centre);
    void Emit(ParticleEmitterComponent& emitter, glm::vec2 centre, float dt);
    void Advance(ParticleEmitterComponent& emitter, float dt);

    Renderer& renderer_;
};

}  // namespace kelvane
