/*
 * Connects each system to the ECS together with the set of components an entity must have to be
 * handled by it. Requiring builds that set as a signature, and RegisterAllSystems passes it on
 * with the world and, for the systems that take one, the renderer. Systems derived from
 * WorldSystem keep a reference to the world, so it must outlive them.
 */
#include "systems/RegisterSystems.h"

#include "ecs/components/Components.h"
#include "systems/combat/CombatSystem.h"
#include "systems/enemies/AISystem.h"
#include "systems/enemies/EnemyCombatSystem.h"
#include "systems/level/GridSystem.h"
#include "systems/level/InteractableSystem.h"
#include "systems/level/ScriptSystem.h"
#include "systems/motion/CollisionSystem.h"
#include "systems/motion/MovementSystem.h"
#include "systems/motion/ParentChildSystem.h"
#include "systems/motion/PhysicsSystem.h"
#include "systems/presentation/AnimationSystem.h"
#include "systems/presentation/AudioSystem.h"
#include "systems/presentation/ParticleSystem.h"
#include "systems/presentation/RenderSystem.h"
#include "world/World.h"

namespace kelvane {
namespace {

// Joins the component signatures with bitwise or, so the result asks for all of the listed
// components, not just one of them. A single component yields its own signature; an empty list
// does not compile, because a fold over | needs at least one operand.
template <typename... Components>
Signature Requiring(EcsCore& ecs) {
    return (ecs.GetComponentSignature<Components>() | ...);
}

}  // namespace

void RegisterAllSystems(World& world, Renderer& renderer) {
    EcsCore& ecs = world.ecs;
    ecs.RegisterSystem<PhysicsSystem>(Requiring<TransformComponent, RigidBodyComponent>(ecs),
                                      world);
    ecs.RegisterSystem<CollisionSystem>(Requiring<TransformComponent, ColliderComponent>(ecs),
                                        world);
    // Rendering, combat and particles are the three systems that also receive the renderer.
    ecs.RegisterSystem<RenderSystem>(
        Requiring<TransformComponent, RenderComponent, TextureComponent>(ecs), world, renderer);
    ecs.RegisterSystem<AnimationSystem>(
        Requiring<EntityComponent, RenderComponent, AnimationComponent, TextureComponent>(ecs),
        world);
    ecs.RegisterSystem<MovementSystem>(Requiring<RigidBodyComponent, AnimationComponent>(ecs),
                                       world);
    // Only these three components are required, so anything else the combat code uses, such as an
    // animation, has to be looked up and tested for null.
    ecs.RegisterSystem<CombatSystem>(
        Requiring<TransformComponent, MovementComponent, PlayerCombatComponent>(ecs), world,
        renderer);
    ecs.RegisterSystem<AISystem>(Requiring<AIComponent>(ecs), world);
    ecs.RegisterSystem<AudioSystem>(Requiring<AudioComponent>(ecs), world);
    ecs.RegisterSystem<EnemyCombatSystem>(Requiring<MovementComponent, EnemyCombatComponent>(ecs),
                                          world);
    ecs.RegisterSystem<InteractableSystem>(Requiring<InteractableComponent>(ecs), world);
    ecs.RegisterSystem<ParentChildSystem>(Requiring<ParentChildComponent>(ecs), world);
    ecs.RegisterSystem<ScriptSystem>(Requiring<ScriptComponent>(ecs), world);
    ecs.RegisterSystem<ParticleSystem>(
        Requiring<TransformComponent, RigidBodyComponent, ParticleEmitterComponent>(ecs), world,
        renderer);
    ecs.RegisterSystem<GridSystem>(Requiring<TransformComponent, GridComponent>(ecs), world);
}

}  // namespace kelvane
