/*
 * Binds member functions of the registered systems to the event bus, so that whoever raises an
 * event needs no reference to the system that handles it. Each block fetches a system from the ECS
 * by its type and passes it to Subscribe together with a pointer to the handler. No handler runs
 * here; that happens later, when an event is raised. The sequence of the calls matters as much as
 * their content, because moving one can change which system hears an event first.
 */
#include "core/EventWiring.h"

#include "ecs/EcsCore.h"
#include "events/EventBus.h"
#include "systems/combat/CombatSystem.h"
#include "systems/enemies/AISystem.h"
#include "systems/enemies/EnemyCombatSystem.h"
#include "systems/level/InteractableSystem.h"
#include "systems/level/ScriptSystem.h"
#include "systems/motion/CollisionSystem.h"
#include "systems/motion/MovementSystem.h"
#include "systems/motion/ParentChildSystem.h"
#include "systems/motion/PhysicsSystem.h"
#include "systems/presentation/AnimationSystem.h"
#include "systems/presentation/AudioSystem.h"
#include "systems/presentation/RenderSystem.h"

namespace kelvane {

void SubscribeEventHandlers(EcsCore& ecs) {
    // Fetched once and reused, so both handlers are bound to the same system; systems with a
    // single handler are fetched inside the Subscribe call instead.
    const auto animation = ecs.GetSystem<AnimationSystem>();
    Subscribe(animation, &AnimationSystem::OnAnimationChange);
    Subscribe(animation, &AnimationSystem::OnForceAnimationUpdate);

    Subscribe(ecs.GetSystem<AISystem>(), &AISystem::OnPathFind);

    const auto physics = ecs.GetSystem<PhysicsSystem>();
    Subscribe(physics, &PhysicsSystem::OnPostUpdate);
    Subscribe(physics, &PhysicsSystem::OnSetForce);
    Subscribe(physics, &PhysicsSystem::OnApplyForce);

    // These come before combat's subscriptions, so for an event that both systems handled,
    // collision would be told first and combat would see the state it left.
    const auto collision = ecs.GetSystem<CollisionSystem>();
    Subscribe(collision, &CollisionSystem::OnAttackBoxCollision);
    Subscribe(collision, &CollisionSystem::OnEnemyAttackBoxCollision);
    Subscribe(collision, &CollisionSystem::OnCollideInteractable);
    Subscribe(collision, &CollisionSystem::OnCollideBreakableWall);

    const auto combat = ecs.GetSystem<CombatSystem>();
    Subscribe(combat, &CombatSystem::OnDamage);
    Subscribe(combat, &CombatSystem::OnSwitchPhase);
    Subscribe(combat, &CombatSystem::OnSwitchWeapon);
    Subscribe(combat, &CombatSystem::OnExplosion);
    Subscribe(combat, &CombatSystem::OnPickupWeapon);
    Subscribe(combat, &CombatSystem::OnRemoveArrow);
    Subscribe(combat, &CombatSystem::OnBreakWall);
    Subscribe(combat, &CombatSystem::OnSwitchGodmode);
    Subscribe(combat, &CombatSystem::OnActivateAdrenaline);
    Subscribe(combat, &CombatSystem::OnActivateIceShield);
    Subscribe(combat, &CombatSystem::OnBreakIceShield);
    Subscribe(combat, &CombatSystem::OnShootTornado);
    Subscribe(combat, &CombatSystem::OnPhaseReset);

    // Damage has two separate entry points: OnDamage on the combat system above and OnEnemyDamage
    // on this one, each with its own subscription.
    const auto enemyCombat = ecs.GetSystem<EnemyCombatSystem>();
    Subscribe(enemyCombat, &EnemyCombatSystem::OnEnemyDamage);
    Subscribe(enemyCombat, &EnemyCombatSystem::OnSelfDestructEnemies);
    Subscribe(enemyCombat, &EnemyCombatSystem::OnSetEnemyDebuff);
    Subscribe(enemyCombat, &EnemyCombatSystem::OnCleanseEnemyDebuff);

    const auto render = ecs.GetSystem<RenderSystem>();
    Subscribe(render, &RenderSystem::OnSwitchTexture);
    Subscribe(render, &RenderSystem::OnSwitchLayer);
    Subscribe(render, &RenderSystem::OnSwitchColour);
    Subscribe(render, &RenderSystem::OnChangeTextureUV);
    Subscribe(render, &RenderSystem::OnChangeInvisibility);

    Subscribe(ecs.GetSystem<MovementSystem>(), &MovementSystem::OnChangeEntityState);

    const auto interactable = ecs.GetSystem<InteractableSystem>();
    Subscribe(interactable, &InteractableSystem::OnPickupItem);
    Subscribe(interactable, &InteractableSystem::OnSpawnInteractable);

    Subscribe(ecs.GetSystem<ParentChildSystem>(), &ParentChildSystem::OnSetParent);

    const auto script = ecs.GetSystem<ScriptSystem>();
    Subscribe(script, &ScriptSystem::OnChangeLevel);
    Subscribe(script, &ScriptSystem::OnScriptTermination);

    // Being last, this handler hears its event after any other handler of the same event
    // subscribed above.
    Subscribe(ecs.GetSystem<AudioSystem>(), &AudioSystem::OnSetPausedAudio);
}

}  // namespace kelvane
