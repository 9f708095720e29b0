/*
 * Builds an entity from a BodySpec one component at a time and then enters it in the world's own
 * lists. IsLive is the check for ids kept from an earlier spawn.
 */
#include "systems/combat/SpawnedBody.h"

#include "ecs/components/AnimationComponent.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/EntityComponent.h"
#include "ecs/components/RenderComponent.h"
#include "ecs/components/RigidBodyComponent.h"
#include "ecs/components/TextureComponent.h"
#include "ecs/components/TransformComponent.h"
#include "world/BoundingBoxOps.h"
#include "world/World.h"

namespace kelvane {

Entity SpawnBody(World& world, const BodySpec& spec) {
    EcsCore& ecs = world.ecs;
    const Entity entity = ecs.CreateEntity();
    ecs.AddComponent(entity, TransformComponent{.Position = spec.position, .Scale = spec.scale});
    ecs.AddComponent(entity, EntityComponent{.Type = spec.type});
    ColliderComponent collider;
    SetUpSquare(collider.Box, spec.position);
    collider.Box.BBScale = spec.colliderScale;
    // Placed and turned last, when the box already has its position and final scale.
    PlaceBox(collider.Box);
    RotateBox(collider.Box);
    ecs.AddComponent(entity, collider);
    // A body that does not move ignores maxVelocity and force.
    if (spec.moves) {
        ecs.AddComponent(entity,
                         RigidBodyComponent{.MaxVelocity = spec.maxVelocity, .Force = spec.force});
    }
    ecs.AddComponent(entity, RenderComponent{.Layer = spec.layer});
    ecs.AddComponent(entity, TextureComponent{.TexturePath = spec.texture});
    if (spec.animated) {
        ecs.AddComponent(entity, AnimationComponent{});
    }
    world.gameEntities.push_back(entity);
    world.entityTypes[entity] = spec.type;
    return entity;
}

bool IsLive(const World& world, Entity entity) {
    // The range test comes first, so IsAlive is not asked about an id beyond the limit.
    return entity < MAX_ENTITIES && world.ecs.IsAlive(entity);
}

}  // namespace kelvane
