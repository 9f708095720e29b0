/*
 * Hands a sound path to the world's audio system, and stays silent when there is none.
 */
#include "systems/combat/CombatSound.h"

#include "systems/presentation/AudioSystem.h"
#include "world/World.h"

namespace kelvane {

void PlayCombatSound(World& world, const std::string& path) {
    if (const auto audio = world.ecs.GetSystem<AudioSystem>()) {
        audio->PlaySound(path);
    }
}

}  // namespace kelvane
