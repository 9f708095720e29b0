#include "world/MapPartition.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/TransformComponent.h"
#include "world/BoundingBoxOps.h"
#include "world/GameMap.h"

namespace kelvane {
namespace {

void AdmitStaticBody(Entity entity) {
    const auto* transform = FindComponent<TransformComponent>(entity);
    auto* collider = FindComponent<ColliderComponent>(entity);
    if (transform == nullptr || collider == nullptr) {
        return;
    }
    BoundingBox& box = collider->Box;
    if (!box.BoundingBoxSetup) {
        SetUpSquare(box, transform->Position);
    }
    box.Pivot = transform->Position + collider->TransformOffset;
    PlaceBox(box);
    RotateBox(box);
    GetEngine().collisionPartition.Insert(entity);
}

}  // namespace

void AdmitMapToPartition(const GameMap& map) {
    GetEngine().collisionPartition.SetBounds(map.gridMin, map.gridMax);
    for (const Entity wall : map.breakableWalls) {
        AdmitStaticBody(wall);
    }
    for (const auto& [cell, entity] : map.Cells()) {
        AdmitStaticBody(entity);
    }
}

}  // namespace kelvane
