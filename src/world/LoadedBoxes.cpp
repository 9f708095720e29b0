/*
 * Prepares the boxes of a loaded entity, each from the pivot it already holds rather than from the
 * entity's transform. The three lookups are independent, so an entity with both a collider and an
 * attack box gets both built, and a missing component is skipped.
 */
#include "world/LoadedBoxes.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/EnemyCombatComponent.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "world/BoundingBoxOps.h"

namespace kelvane {
namespace {

void BuildAroundPivot(BoundingBox& box) {
    SetUpSquare(box, box.Pivot);
    PlaceBox(box);
    RotateBox(box);
}

}  // namespace

void SetUpLoadedBoxes(EcsCore& ecs, Entity entity) {
    if (auto* collider = FindComponent<ColliderComponent>(ecs, entity)) {
        BuildAroundPivot(collider->Box);
    }
    if (auto* combat = FindComponent<PlayerCombatComponent>(ecs, entity)) {
        BuildAroundPivot(combat->AttackBox);
    }
    if (auto* combat = FindComponent<EnemyCombatComponent>(ecs, entity)) {
        BuildAroundPivot(combat->AttackBox);
    }
}

}  // namespace kelvane
