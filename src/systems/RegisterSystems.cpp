#include "systems/RegisterSystems.h"

#include "ecs/EcsCore.h"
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

namespace kelvane {
namespace {

template <typename... Components>
Signature Requiring(EcsCore& ecs) {
    return (ecs.GetComponentSignature<Components>() | ...);
}

}  // namespace

void RegisterAllSystems(EcsCore& ecs) {
    ecs.RegisterSystem<PhysicsSystem>(Requiring<TransformComponent, RigidBodyComponent>(ecs));
    ecs.RegisterSystem<CollisionSystem>(Requiring<TransformComponent, ColliderComponent>(ecs));
    ecs.RegisterSystem<RenderSystem>(
        Requiring<TransformComponent, RenderComponent, TextureComponent>(ecs));
    ecs.RegisterSystem<AnimationSystem>(
        Requiring<EntityComponent, RenderComponent, AnimationComponent, TextureComponent>(ecs));
    ecs.RegisterSystem<MovementSystem>(Requiring<RigidBodyComponent, AnimationComponent>(ecs));
    ecs.RegisterSystem<CombatSystem>(
        Requiring<TransformComponent, MovementComponent, PlayerCombatComponent>(ecs));
    ecs.RegisterSystem<AISystem>(Requiring<AIComponent>(ecs));
    ecs.RegisterSystem<AudioSystem>(Requiring<AudioComponent>(ecs));
    ecs.RegisterSystem<EnemyCombatSystem>(Requiring<MovementComponent, EnemyCombatComponent>(ecs));
    ecs.RegisterSystem<InteractableSystem>(Requiring<InteractableComponent>(ecs));
    ecs.RegisterSystem<ParentChildSystem>(Requiring<ParentChildComponent>(ecs));
    ecs.RegisterSystem<ScriptSystem>(Requiring<ScriptComponent>(ecs));
    ecs.RegisterSystem<ParticleSystem>(
        Requiring<TransformComponent, RigidBodyComponent, ParticleEmitterComponent>(ecs));
    ecs.RegisterSystem<GridSystem>(Requiring<TransformComponent, GridComponent>(ecs));
}

}  // namespace kelvane
