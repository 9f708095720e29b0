#include "input/MenuSounds.h"

#include "systems/presentation/AudioSystem.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr const char* kClick = "Assets/SFX/UI Button Maybe/Button.wav";
constexpr const char* kTick = "Assets/SFX/UI Button Maybe/Button02.wav";

}  // namespace

// A click often confirms a choice that changes the scene; it is heard to its
// end all the same.
void PlayClick(World& world) {
    AudioSystem& audio = *world.ecs.GetSystem<AudioSystem>();
    audio.LetThroughSceneChange(audio.PlaySound(kClick));
}

void PlayTick(World& world, float volume) {
    world.ecs.GetSystem<AudioSystem>()->PlaySound(kTick, volume);
}

}  // namespace kelvane
