/*
 * Reports its update by name and changes no particle state.
 */
#include "systems/ParticleSystem.h"

#include "systems/NotBuiltYet.h"

namespace kelvane {

void ParticleSystem::Update() {
    ReportNotBuiltYet("ParticleSystem::Update");
}

}  // namespace kelvane
