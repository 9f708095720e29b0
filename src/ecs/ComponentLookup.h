#pragma once

#include "ecs/EcsCore.h"
#include "ecs/components/EntityComponent.h"

namespace kelvane {

// The record of an entity that an event or a kept id names, or null when the
// entity is gone or lacks the component. Data decides which entities have
// which components, so handlers check before they touch.
template <typename Component>
Component* FindComponent(EcsCore& ecs, Entity entity) {
    return ecs.HasComponent<Component>(entity) ? &ecs.GetComponent<Component>(entity) : nullptr;
}

// Scene files may leave out an entity's type; such an entity reads as type
// None and state Idle, so it is never taken for a wall, a floor or an
// inactive entity.
inline int EntityTypeOf(EcsCore& ecs, Entity entity) {
    const auto* record = FindComponent<EntityComponent>(ecs, entity);
    return record != nullptr ? record->Type : EntityType::None;
}

inline int EntityStateOf(EcsCore& ecs, Entity entity) {
    const auto* record = FindComponent<EntityComponent>(ecs, entity);
    return record != nullptr ? record->CurrentState : EntityState::Idle;
}

}  // namespace kelvane
