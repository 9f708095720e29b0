/*
 * Turns the player's pressed movement keys into a force and keeps the entity state and animation
 * in step with it. Update works on the single player entity: it stops early if the player is dead
 * or its movement is locked, otherwise writes the force and lets FollowForce derive the state from
 * it. CurrentState and PreviousState are shared with combat code, which relies on PreviousState to
 * know which way an idle player last faced. State changes from elsewhere come in through
 * OnChangeEntityState.
 */
#include "systems/MovementSystem.h"

#include <cmath>
#include <string>

#include "ecs/ComponentLookup.h"
#include "ecs/components/AnimationComponent.h"
#include "ecs/components/EntityComponent.h"
#include "ecs/components/MovementComponent.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "ecs/components/RigidBodyComponent.h"
#include "events/EventBus.h"
#include "world/EntityDirection.h"

namespace kelvane {
namespace {

float PhaseLifetime(const AttackSequence& phase, int weapon) {
    switch (weapon) {
        case WeaponKind::Sword:
            return phase.SwordPhaseLifetime;
        case WeaponKind::Bow:
            return phase.BowPhaseLifetime;
        case WeaponKind::Staff:
            return phase.StaffPhaseLifetime;
        default:
            // A negative lifetime means no attack; IsAttacking tests for it, so an unknown weapon
            // never locks movement.
            return -1.0f;
    }
}

// While an attack phase plays out, the combat update owns the force.
bool IsAttacking(const PlayerCombatComponent& combat) {
    // A phase index outside the list counts as not attacking, and this test has to come before the
    // list is indexed.
    if (combat.CurrentPhase < 0 ||
        combat.CurrentPhase >= static_cast<int>(combat.Sequences.size())) {
        return false;
    }
    const AttackSequence& phase = combat.Sequences[combat.CurrentPhase];
    const float lifetime = PhaseLifetime(phase, combat.Weapon);
    return phase.PhaseActive && lifetime >= 0.0f && combat.PhaseTimer < lifetime;
}

// Skills, the dash, the stagger after a hit and a collapsing map all hold the
// player's force where it is.
bool IsMovementLocked(Entity player) {
    const auto* combat = FindComponent<PlayerCombatComponent>(player);
    if (combat == nullptr) {
        return false;
    }
    // While any of these holds, Update returns before writing, so the force keeps its last value
    // and is not zeroed.
    return combat->Casting || combat->Dashing || combat->Hurt || GetEngine().gameMap.collapsing ||
           IsAttacking(*combat);
}

// Opposite keys cancel out: Left and Right together give x = 0. Diagonals are not scaled down, so
// Up and Right give (push, push), about 1.41 times the force of one key. Positive y is up.
glm::vec2 ForceOfKeys(const MovementComponent& movement) {
    const float push = MovementSystem::kMoveForce * static_cast<float>(movement.Speed);
    glm::vec2 force{0.0f, 0.0f};
    if (movement.MoveBit & MoveDirection::Up) {
        force.y += push;
    }
    if (movement.MoveBit & MoveDirection::Down) {
        force.y -= push;
    }
    if (movement.MoveBit & MoveDirection::Left) {
        force.x -= push;
    }
    if (movement.MoveBit & MoveDirection::Right) {
        force.x += push;
    }
    return force;
}

void PublishAnimation(Entity player, std::string name) {
    // An entity without an AnimationComponent gets no animation event.
    if (GetEngine().ecs.HasComponent<AnimationComponent>(player)) {
        Publish(AnimationChange{player, std::move(name)});
    }
}

// A player without an EntityComponent has no state to keep; it still moves.
void SetPreviousToCurrent(Entity player) {
    if (auto* record = FindComponent<EntityComponent>(player)) {
        record->PreviousState = record->CurrentState;
    }
}

void SetCurrent(Entity player, int state) {
    if (auto* record = FindComponent<EntityComponent>(player)) {
        record->CurrentState = state;
    }
}

int PreviousStateOf(Entity player) {
    const auto* record = FindComponent<EntityComponent>(player);
    return record != nullptr ? record->PreviousState : EntityState::Idle;
}

// PreviousState is updated only on the first still step, so it keeps the last direction however
// long the player stands. After MoveLeft the states become previous MoveLeft, current Idle, and
// stay so; copying on every step would make both Idle and lose the facing.
void StandStill(Entity player) {
    if (EntityStateOf(player) != EntityState::Idle) {
        SetPreviousToCurrent(player);
    }
    const std::string_view direction = DirectionOfState(PreviousStateOf(player));
    // With no direction to go by, the running animation is left as it is.
    if (!direction.empty()) {
        PublishAnimation(player, "Idle" + std::string(direction));
    }
    SetCurrent(player, EntityState::Idle);
}

// Reads the force just written, not the velocity: the state says where the
// player is trying to go. Ties go to the horizontal.
void FollowForce(Entity player, glm::vec2 force) {
    if (force == glm::vec2{0.0f, 0.0f}) {
        StandStill(player);
        return;
    }
    // Equal pushes on both axes, such as (push, push), give MoveRight; (0, -push) gives MoveDown.
    const bool horizontal = force.y == 0.0f || std::abs(force.x) >= std::abs(force.y);
    const int state = horizontal ? (force.x < 0.0f ? EntityState::MoveLeft : EntityState::MoveRight)
                                 : (force.y < 0.0f ? EntityState::MoveDown : EntityState::MoveUp);
    // Copies even when the direction has not changed, so from the second step of a held key both
    // states are the same.
    SetPreviousToCurrent(player);
    PublishAnimation(player, std::string(EntityStateName(state)));
    SetCurrent(player, state);
}

}  // namespace

void MovementSystem::Update() {
    EcsCore& ecs = GetEngine().ecs;
    const Entity player = ecs.GetPlayer();
    // The player id is used only after it is known to be alive, since it may outlast its entity.
    if (ecs.GetLivingEntityCount() == 0 || !ecs.IsAlive(player)) {
        return;
    }
    auto* movement = FindComponent<MovementComponent>(player);
    auto* body = FindComponent<RigidBodyComponent>(player);
    if (movement == nullptr || body == nullptr || EntityStateOf(player) == EntityState::Death ||
        IsMovementLocked(player)) {
        return;
    }
    // The force is replaced, not added to, so releasing all keys brings it to zero on the next
    // unlocked step.
    body->Force = ForceOfKeys(*movement);
    FollowForce(player, body->Force);
}

bool MovementSystem::OnChangeEntityState(ChangeEntityStateEvent event) {
    auto* record = FindComponent<EntityComponent>(event.entity);
    // A repeated event is ignored; otherwise a second Death event would overwrite the previous
    // MoveLeft with Death and lose the direction.
    if (record != nullptr && record->CurrentState != event.state) {
        record->PreviousState = record->CurrentState;
        record->CurrentState = event.state;
    }
    return false;
}

}  // namespace kelvane
