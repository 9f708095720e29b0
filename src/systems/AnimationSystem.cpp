/*
 * Update does nothing, and both event methods ignore their event and return false.
 */
#include "systems/AnimationSystem.h"

namespace kelvane {

void AnimationSystem::Update() {}

bool AnimationSystem::OnAnimationChange(const AnimationChange&) {
    return false;
}

bool AnimationSystem::OnForceAnimationUpdate(const ForceAnimationUpdate&) {
    return false;
}

}  // namespace kelvane
