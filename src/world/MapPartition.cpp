/*
 * Sets the collision partition's bounds from a map and inserts its static bodies, breakable walls
 * first. Entities lacking a transform or a collider are passed over.
 */
#include "world/MapPartition.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/TransformComponent.h"
#include "world/BoundingBoxOps.h"
#include "world/GameMap.h"
#include "world/World.h"

namespace kelvane {
namespace {

void AdmitStaticBody(World& world, Entity entity) {
    const auto* transform = FindComponent<TransformComponent>(world.ecs, entity);
    auto* collider = FindComponent<ColliderComponent>(world.ecs, entity);
    if (transform == nullptr || collider == nullptr) {
        return;
    }
    BoundingBox& box = collider->Box;
    if (!box.BoundingBoxSetup) {
        SetUpSquare(box, transform->Position);
    }
    // The pivot is renewed even for a box set up earlier, so that it follows the body and its
    // collider offset. Placing and turning must come before the insertion, which needs the box
    // where the body stands.
    box.Pivot = transform->Position + collider->TransformOffset;
    PlaceBox(box);
    RotateBox(box);
    world.collisionPartition.Insert(entity);
}

}  // namespace

void AdmitMapToPartition(World& world, const GameMap& map) {
    world.collisionPartition.SetBounds(map.gridMin, map.gridMax);
    for (const Entity wall : map.breakableWalls) {
        AdmitStaticBody(world, wall);
    }
    for (const auto& [cell, entity] : map.Cells()) {
        AdmitStaticBody(world, entity);
    }
}

}  // namespace kelvane
