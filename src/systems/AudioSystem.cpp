/*
 * Update does nothing, and OnSetPausedAudio ignores its event and returns false.
 */
#include "systems/AudioSystem.h"

namespace kelvane {

void AudioSystem::Update() {}

bool AudioSystem::OnSetPausedAudio(SetPausedAudio) {
    return false;
}

}  // namespace kelvane
