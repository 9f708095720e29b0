/*
 * Counts the active slots of a loaded emitter and overwrites its stored count, so three active
 * slots give 3 whatever was read; an entity without an emitter is left alone.
 */
#include "world/LoadedParticles.h"

#include <algorithm>

#include "ecs/ComponentLookup.h"
#include "ecs/components/ParticleEmitterComponent.h"

namespace kelvane {

void RecountLoadedParticles(EcsCore& ecs, Entity entity) {
    auto* emitter = FindComponent<ParticleEmitterComponent>(ecs, entity);
    if (emitter == nullptr) {
        return;
    }
    const auto& slots = emitter->Particles;
    emitter->NumberOfActive = static_cast<std::uint64_t>(
        std::count_if(slots.begin(), slots.end(), [](const Particle& p) { return p.Active; }));
}

}  // namespace kelvane
