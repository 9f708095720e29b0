#pragma once

// Every component record, for code that works with all of them.
#include "ecs/Entity.h"
#include "ecs/TypeList.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/AnimationComponent.h"
#include "ecs/components/AudioComponent.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/EnemyCombatComponent.h"
#include "ecs/components/EntityComponent.h"
#include "ecs/components/FontComponent.h"
#include "ecs/components/GridComponent.h"
#include "ecs/components/InteractableComponent.h"
#include "ecs/components/MovementComponent.h"
#include "ecs/components/ParentChildComponent.h"
#include "ecs/components/ParticleEmitterComponent.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "ecs/components/PointLightComponent.h"
#include "ecs/components/RenderComponent.h"
#include "ecs/components/RigidBodyComponent.h"
#include "ecs/components/ScriptComponent.h"
#include "ecs/components/SliderComponent.h"
#include "ecs/components/TextureComponent.h"
#include "ecs/components/TransformComponent.h"

namespace kelvane {

// The one list of component records. Registration, the editor's copies and
// every table that must name each record derive from it or are checked
// against it, so a record added here cannot be forgotten elsewhere. The order
// fixes each record's type index and signature bit, which scene dumps and
// systems rely on: add new records at the end.
using ComponentTypes =
    TypeList<TransformComponent, ColliderComponent, RigidBodyComponent, EntityComponent,
             RenderComponent, MovementComponent, AnimationComponent, PlayerCombatComponent,
             AIComponent, TextureComponent, AudioComponent, EnemyCombatComponent,
             InteractableComponent, ParentChildComponent, ScriptComponent, ParticleEmitterComponent,
             GridComponent, SliderComponent, FontComponent, PointLightComponent>;

static_assert(ComponentTypes::kCount <= MAX_COMPONENTS,
              "a signature has one bit per component type: raise MAX_COMPONENTS first");

}  // namespace kelvane
