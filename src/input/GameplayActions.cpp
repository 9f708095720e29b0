/*
 * Carries out the player's actions on the ECS world. Movement, dash and shortcut handlers write to
 * the player's components directly, while the combat skills, pick-up and god mode only publish an
 * event that carries the player's id. PlayerRecord guards the component access by giving null when
 * the player is dead or lacks the component.
 */
#include "input/GameplayActions.h"

#include <glm/vec2.hpp>

#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "input/ActionContext.h"
#include "systems/presentation/AudioSystem.h"
#include "world/World.h"

namespace kelvane {
namespace {

// Where the shortcut puts the player in a level whose traits name no place
// of its own: near the exit the levels share.
constexpr glm::vec2 kShortcut{-1049.0f, -723.0f};
constexpr const char* kTransitionScene = "Transition";

constexpr const char* kDashSound = "Assets/SFX/PlayerSounds/dash.wav";

// The player id outlives its scene, so it is checked before every use.
template <typename Component>
Component* PlayerRecord(EcsCore& ecs) {
    // IsAlive has to come first, as the id may belong to a scene that is gone.
    const Entity player = ecs.GetPlayer();
    if (!ecs.IsAlive(player) || !ecs.HasComponent<Component>(player)) {
        return nullptr;
    }
    return &ecs.GetComponent<Component>(player);
}

void AddMoveBit(EcsCore& ecs, MoveDirection::Value direction) {
    if (auto* movement = PlayerRecord<MovementComponent>(ecs)) {
        // Directions add up: up then right leaves both bits set until ResetPlayerMovement zeroes
        // them.
        movement->MoveBit |= direction;
    }
}

// Publishes a player event when the player can fight.
template <typename Event>
void PublishForFighter(EcsCore& ecs) {
    // The combat component serves only as the condition here; its contents aren't read.
    if (PlayerRecord<PlayerCombatComponent>(ecs)) {
        Publish(Event{ecs.GetPlayer()});
    }
}

}  // namespace

void MovePlayerUp(ActionContext& context) {
    AddMoveBit(context.world.ecs, MoveDirection::Up);
}

void MovePlayerLeft(ActionContext& context) {
    AddMoveBit(context.world.ecs, MoveDirection::Left);
}

void MovePlayerDown(ActionContext& context) {
    AddMoveBit(context.world.ecs, MoveDirection::Down);
}

void MovePlayerRight(ActionContext& context) {
    AddMoveBit(context.world.ecs, MoveDirection::Right);
}

void ResetPlayerMovement(ActionContext& context) {
    if (auto* movement = PlayerRecord<MovementComponent>(context.world.ecs)) {
        movement->MoveBit = 0;
    }
}

void StartPlayerDash(ActionContext& context) {
    auto* combat = PlayerRecord<PlayerCombatComponent>(context.world.ecs);
    // Returns before the sound, so a refused dash is silent. Dashing is only set here, and further
    // presses are ignored until it is cleared elsewhere.
    if (!combat || combat->Dashing || combat->Casting) {
        return;
    }
    context.world.ecs.GetSystem<AudioSystem>()->PlaySound(kDashSound);
    combat->Dashing = true;
}

void ActivatePlayerAdrenaline(ActionContext& context) {
    PublishForFighter<ActivateAdrenalineEvent>(context.world.ecs);
}

void StartPlayerAttack(ActionContext& context) {
    PublishForFighter<SwitchPhaseEvent>(context.world.ecs);
}

void ActivatePlayerIceShield(ActionContext& context) {
    PublishForFighter<ActivateIceShieldEvent>(context.world.ecs);
}

void ShootPlayerFireTornado(ActionContext& context) {
    PublishForFighter<ShootTornadoEvent>(context.world.ecs);
}

void CollectItem(ActionContext& context) {
    PublishForFighter<CollideInteractableEvent>(context.world.ecs);
}

void SwitchGodMode(ActionContext& context) {
    PublishForFighter<SwitchGodmodeEvent>(context.world.ecs);
}

// Only the move depends on a live player; the enemies' event is published either way.
void TakeShortcut(ActionContext& context) {
    if (auto* transform = PlayerRecord<TransformComponent>(context.world.ecs)) {
        const auto& place = context.world.sceneTraits.Of(context.world.currentScene).shortcut;
        transform->Position = place.value_or(kShortcut);
    }
    Publish(SelfDestructEnemiesEvent{});
}

// An empty exit name leads to the shared transition scene. The player is not looked up, so the
// caller must make sure the staircase is ready, as StaircaseBinding does.
void TakeStaircase(ActionContext& context) {
    const std::string& exit = context.world.sceneTraits.Of(context.world.currentScene).exit;
    Publish(ChangeLevel{exit.empty() ? kTransitionScene : exit, true});
}

}  // namespace kelvane
