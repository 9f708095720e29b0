#pragma once

#include <string>

namespace kelvane {

struct World;

// Plays a sound file through the world's audio system.
void PlayCombatSound(World& world, const std::string& path);

}  // namespace kelvane
