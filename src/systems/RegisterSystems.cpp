/*
 * Registers the game's systems with the ECS, pairing each with the signature of components that an
 * entity must have to be in its set. Requiring builds the signature, and the arguments after it
 * match the system's constructor: the world for all of them, and the renderer too for rendering,
 * combat and particles. RenderSystem keeps the renderer by reference, so the renderer must outlive
 * it.
 */
#include "systems/RegisterSystems.h"

#include "ecs/components/Components.h"
#include "systems/AISystem.h"
#include "systems/AnimationSystem.h"
#include "systems/AudioSystem.h"
#include "systems/CollisionSystem.h"
#include "systems/CombatSystem.h"
#include "systems/EnemyCombatSystem.h"
#include "systems/GridSystem.h"
#include "systems/InteractableSystem.h"
#include "systems/MovementSystem.h"
#include "systems/ParentChildSystem.h"
#include "systems/ParticleSystem.h"
#include "systems/PhysicsSystem.h"
#include "systems/RenderSystem.h"
#include "systems/ScriptSystem.h"
#include "world/World.h"

namespace kelvane {
namespace {

// Combines the component signatures with bitwise or, so an entity needs all the listed components,
// in whatever order they are named. At least one must be given, since this fold has no value for
// an empty list.
template <typename... Components>
Signature Requiring(EcsCore& ecs) {
    return (ecs.GetComponentSignature<Components>() | ...);
}

}  // namespace

void RegisterAllSystems(World& world, Renderer& renderer) {
    EcsCore& ecs = world.ecs;
    ecs.RegisterSystem<PhysicsSystem>(Requiring<TransformComponent, RigidBodyComponent>(ecs),
                                      world);
    // No rigid body is required, so a collider that never moves is in this set without being in
    // the physics one.
    ecs.RegisterSystem<CollisionSystem>(Requiring<TransformComponent, ColliderComponent>(ecs),
                                        world);
    ecs.RegisterSystem<RenderSystem>(
        Requiring<TransformComponent, RenderComponent, TextureComponent>(ecs), world, renderer);
    ecs.RegisterSystem<AnimationSystem>(
        Requiring<EntityComponent, RenderComponent, AnimationComponent, TextureComponent>(ecs),
        world);
    ecs.RegisterSystem<MovementSystem>(Requiring<RigidBodyComponent, AnimationComponent>(ecs),
                                       world);
    ecs.RegisterSystem<CombatSystem>(
        Requiring<TransformComponent, MovementComponent, PlayerCombatComponent>(ecs), world,
        renderer);
    ecs.RegisterSystem<AISystem>(Requiring<AIComponent>(ecs), world);
    ecs.RegisterSystem<AudioSystem>(Requiring<AudioComponent>(ecs), world);
    ecs.RegisterSystem<EnemyCombatSystem>(Requiring<MovementComponent, EnemyCombatComponent>(ecs),
                                          world);
    ecs.RegisterSystem<InteractableSystem>(Requiring<InteractableComponent>(ecs), world);
    ecs.RegisterSystem<ParentChildSystem>(Requiring<ParentChildComponent>(ecs), world);
    // The signature covers only the component's presence; whether the script is enabled is tested
    // in ScriptSystem::Run.
    ecs.RegisterSystem<ScriptSystem>(Requiring<ScriptComponent>(ecs), world);
    ecs.RegisterSystem<ParticleSystem>(
        Requiring<TransformComponent, RigidBodyComponent, ParticleEmitterComponent>(ecs), world,
        renderer);
    ecs.RegisterSystem<GridSystem>(Requiring<TransformComponent, GridComponent>(ecs), world);
}

}  // namespace kelvane
