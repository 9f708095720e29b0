#pragma once

#include "core/Engine.h"
#include "ecs/components/EntityComponent.h"

namespace kelvane {

// The record of an entity that an event or a kept id names, or null when the
// entity is gone or lacks the component. Data decides which entities have
// which components, so handlers check before they touch.
template <typename Component>
Component* FindComponent(Entity entity) {
    EcsCore& ecs = GetEngine().ecs;
    return ecs.HasComponent<Component>(entity) ? &ecs.GetComponent<Component>(entity) : nullptr;
}

// Scene files may leave out an entity's type; such an entity reads as type
// None and state Idle, so it is never taken for a wall, a floor or an
// inactive entity.
inline int EntityTypeOf(Entity entity) {
    const auto* record = FindComponent<EntityComponent>(entity);
    return record != nullptr ? record->Type : EntityType::None;
}

inline int EntityStateOf(Entity entity) {
    const auto* record = FindComponent<EntityComponent>(entity);
    return record != nullptr ? record->CurrentState : EntityState::Idle;
}

}  // namespace kelvane
