/*
 * Gives the animated pause widgets their shared steps: freezing, playing one animation to its end,
 * and changing looks without repeating a request. The progress lives in the entity's script
 * record, not in the script object, so one object can serve several entities.
 */
#include "scripts/PauseWidget.h"

#include "ecs/components/AnimationComponent.h"
#include "ecs/components/ScriptComponent.h"

namespace kelvane {

AnimationComponent* FindAnimation(World& world, Entity entity) {
    return FindComponent<AnimationComponent>(world.ecs, entity);
}

void PauseWidget::Freeze(Entity entity) const {
    if (auto* animation = FindAnimation(TheWorld(), entity)) {
        animation->PlayOnce = true;
        animation->Stopped = true;
    }
}

bool PauseWidget::PlayedOnce(Entity entity, const std::string& name) const {
    ScriptComponent& script = ScriptOf(entity);
    auto* animation = FindAnimation(TheWorld(), entity);
    if (!script.Placeholder1) {
        PlayAnimation(entity, name);
        script.Placeholder1 = true;
        if (animation != nullptr) {
            // Clears the mark left by the previous animation; otherwise the test below could pass
            // before the new one has played.
            animation->Ended = false;
        }
    }
    if (animation == nullptr || !animation->Ended) {
        return false;
    }
    // Rearms the request, so the next call starts a new animation.
    script.Placeholder1 = false;
    return true;
}

void PauseWidget::ShowState(Entity entity, int state, const std::string& name) const {
    ScriptComponent& script = ScriptOf(entity);
    if (state != script.Scratch) {
        PlayAnimation(entity, name);
        script.Scratch = state;
    }
}

}  // namespace kelvane
