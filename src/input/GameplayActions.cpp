#include "input/GameplayActions.h"

#include <glm/vec2.hpp>

#include "core/Engine.h"
#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "events/Events.h"

namespace kelvane {
namespace {

// Where the shortcut puts the player: near the crystal map's exit, or near
// the exit of any other level.
constexpr glm::vec2 kCrystalMapShortcut{928.0f, -846.0f};
constexpr glm::vec2 kShortcut{-1049.0f, -723.0f};

// The player id outlives its scene, so it is checked before every use.
template <typename Component>
Component* PlayerRecord() {
    EcsCore& ecs = GetEngine().ecs;
    const Entity player = ecs.GetPlayer();
    if (!ecs.IsAlive(player) || !ecs.HasComponent<Component>(player)) {
        return nullptr;
    }
    return &ecs.GetComponent<Component>(player);
}

void AddMoveBit(MoveDirection::Value direction) {
    if (auto* movement = PlayerRecord<MovementComponent>()) {
        movement->MoveBit |= direction;
    }
}

// Publishes a player event when the player can fight.
template <typename Event>
void PublishForFighter() {
    if (PlayerRecord<PlayerCombatComponent>()) {
        Publish(Event{GetEngine().ecs.GetPlayer()});
    }
}

}  // namespace

void MovePlayerUp() {
    AddMoveBit(MoveDirection::Up);
}

void MovePlayerLeft() {
    AddMoveBit(MoveDirection::Left);
}

void MovePlayerDown() {
    AddMoveBit(MoveDirection::Down);
}

void MovePlayerRight() {
    AddMoveBit(MoveDirection::Right);
}

void ResetPlayerMovement() {
    if (auto* movement = PlayerRecord<MovementComponent>()) {
        movement->MoveBit = 0;
    }
}

void StartPlayerDash() {
    auto* combat = PlayerRecord<PlayerCombatComponent>();
    if (!combat || combat->Dashing || combat->Casting) {
        return;
    }
    // The dash sound ("Assets/SFX/PlayerSounds/dash.wav") joins here with
    // the audio system.
    combat->Dashing = true;
}

void ActivatePlayerAdrenaline() {
    PublishForFighter<ActivateAdrenalineEvent>();
}

void StartPlayerAttack() {
    PublishForFighter<SwitchPhaseEvent>();
}

void ActivatePlayerIceShield() {
    PublishForFighter<ActivateIceShieldEvent>();
}

void ShootPlayerFireTornado() {
    PublishForFighter<ShootTornadoEvent>();
}

void CollectItem() {
    PublishForFighter<CollideInteractableEvent>();
}

void SwitchGodMode() {
    PublishForFighter<SwitchGodmodeEvent>();
}

void TakeShortcut() {
    if (auto* transform = PlayerRecord<TransformComponent>()) {
        const bool crystalMap = GetEngine().sceneManager.currentScene == "NEWCRYSTALMAP4";
        transform->Position = crystalMap ? kCrystalMapShortcut : kShortcut;
    }
    Publish(SelfDestructEnemiesEvent{});
}

void TakeStaircase() {
    const bool finalLevel = GetEngine().sceneManager.currentScene == "FinalLava02";
    Publish(ChangeLevel{finalLevel ? "NewCutsceneEnding1" : "Transition", true});
}

}  // namespace kelvane
