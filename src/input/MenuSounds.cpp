/*
 * Plays the menus' two sounds through the world's audio system, which must be registered before
 * either call because the pointer is used unchecked.
 */
#include "input/MenuSounds.h"

#include "systems/AudioSystem.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr const char* kClick = "Assets/SFX/UI Button Maybe/Button.wav";
constexpr const char* kTick = "Assets/SFX/UI Button Maybe/Button02.wav";

}  // namespace

void PlayClick(World& world) {
    world.ecs.GetSystem<AudioSystem>()->PlaySound(kClick);
}

void PlayTick(World& world, float volume) {
    world.ecs.GetSystem<AudioSystem>()->PlaySound(kTick, volume);
}

}  // namespace kelvane
