#include "systems/ParticleSystem.h"

namespace kelvane {

void ParticleSystem::Update() {}

}  // namespace kelvane
