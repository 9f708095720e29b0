#pragma once

#include "core/Engine.h"

namespace kelvane {

// The record of an entity that an event or a kept id names, or null when the
// entity is gone or lacks the component. Data decides which entities have
// which components, so handlers check before they touch.
template <typename Component>
Component* FindComponent(Entity entity) {
    EcsCore& ecs = GetEngine().ecs;
    return ecs.HasComponent<Component>(entity) ? &ecs.GetComponent<Component>(entity) : nullptr;
}

}  // namespace kelvane
