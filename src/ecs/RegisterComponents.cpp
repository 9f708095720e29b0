/*
 * Gives an ECS its component types, one call per record type. Inserting, removing or swapping a
 * line shifts the signature bits of the types after it, so a new type goes at the end, within the
 * limit of MAX_COMPONENTS. EcsCore::Init replaces the component manager, so registration has to be
 * repeated after it.
 */
#include "ecs/RegisterComponents.h"

#include "ecs/components/Components.h"

namespace kelvane {

void RegisterAllComponents(EcsCore& ecs) {
    ecs.RegisterComponent<TransformComponent>();
    ecs.RegisterComponent<ColliderComponent>();
    ecs.RegisterComponent<RigidBodyComponent>();
    ecs.RegisterComponent<EntityComponent>();
    ecs.RegisterComponent<RenderComponent>();
    ecs.RegisterComponent<MovementComponent>();
    ecs.RegisterComponent<AnimationComponent>();
    ecs.RegisterComponent<PlayerCombatComponent>();
    ecs.RegisterComponent<AIComponent>();
    ecs.RegisterComponent<TextureComponent>();
    ecs.RegisterComponent<AudioComponent>();
    ecs.RegisterComponent<EnemyCombatComponent>();
    ecs.RegisterComponent<InteractableComponent>();
    ecs.RegisterComponent<ParentChildComponent>();
    ecs.RegisterComponent<ScriptComponent>();
    ecs.RegisterComponent<ParticleEmitterComponent>();
    ecs.RegisterComponent<GridComponent>();
    ecs.RegisterComponent<SliderComponent>();
    ecs.RegisterComponent<FontComponent>();
    ecs.RegisterComponent<PointLightComponent>();
}

}  // namespace kelvane
