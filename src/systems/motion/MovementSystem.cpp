/*
 * Turns the player's held direction keys into a force on its rigid body, then derives the entity
 * state and the animation name from that same force. Update first checks that there is a living
 * player that may move, writes the force, and hands it to FollowForce, which picks a movement
 * state or falls back to StandStill. Current and previous state live in the EntityComponent, and
 * the previous one supplies the facing once the player stops. State changes requested through
 * events go through OnChangeEntityState, which keeps the same pair of fields.
 */
#include "systems/motion/MovementSystem.h"

#include <cmath>
#include <string>

#include "ecs/ComponentLookup.h"
#include "ecs/components/AnimationComponent.h"
#include "ecs/components/EntityComponent.h"
#include "ecs/components/MovementComponent.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "ecs/components/RigidBodyComponent.h"
#include "events/EventBus.h"
#include "systems/combat/ComboPhase.h"
#include "world/EntityDirection.h"
#include "world/World.h"

namespace kelvane {
namespace {

// While an attack phase plays out, the combat update owns the force.
bool IsAttacking(const PlayerCombatComponent& combat) {
    // CurrentPhase indexes Sequences below, so a negative or past-the-end value has to leave here
    // first. The size is cast to int so that a negative phase is compared as a signed number.
    if (combat.CurrentPhase < 0 ||
        combat.CurrentPhase >= static_cast<int>(combat.Sequences.size())) {
        return false;
    }
    const AttackSequence& phase = combat.Sequences[combat.CurrentPhase];
    const float lifetime = PhaseLifetimeOf(phase, combat.Weapon);
    // A negative lifetime counts as no attack at all, and the phase stops holding the force as
    // soon as the timer reaches the lifetime.
    return phase.PhaseActive && lifetime >= 0.0f && combat.PhaseTimer < lifetime;
}

// Skills, the dash, the stagger after a hit and a collapsing map all hold the
// player's force where it is.
bool IsMovementLocked(World& world, Entity player) {
    // Without a combat component nothing locks the player, not even a collapsing map.
    const auto* combat = FindComponent<PlayerCombatComponent>(world.ecs, player);
    if (combat == nullptr) {
        return false;
    }
    return combat->Casting || combat->Dashing || combat->Hurt || world.gameMap.collapsing ||
           IsAttacking(*combat);
}

// Each held key adds its push separately, so opposite keys cancel and a diagonal gets the full
// push on both axes. With Speed 2 the push is 10000, and Up with Left gives (-10000, 10000).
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

void PublishAnimation(World& world, Entity player, std::string name) {
    if (world.ecs.HasComponent<AnimationComponent>(player)) {
        Publish(AnimationChange{player, std::move(name)});
    }
}

// A player without an EntityComponent has no state to keep; it still moves.
void SetPreviousToCurrent(World& world, Entity player) {
    if (auto* record = FindComponent<EntityComponent>(world.ecs, player)) {
        record->PreviousState = record->CurrentState;
    }
}

void SetCurrent(World& world, Entity player, int state) {
    if (auto* record = FindComponent<EntityComponent>(world.ecs, player)) {
        record->CurrentState = state;
    }
}

// Idle stands in for a missing record.
int PreviousStateOf(World& world, Entity player) {
    const auto* record = FindComponent<EntityComponent>(world.ecs, player);
    return record != nullptr ? record->PreviousState : EntityState::Idle;
}

// Runs on each frame without force, so the previous state is saved only on the frame that leaves
// another state. Going from MoveRight to Idle stores MoveRight as previous; on later frames the
// state is already Idle, and saving again would overwrite the facing.
void StandStill(World& world, Entity player) {
    if (EntityStateOf(world.ecs, player) != EntityState::Idle) {
        SetPreviousToCurrent(world, player);
    }
    const std::string_view direction = DirectionOfState(PreviousStateOf(world, player));
    if (!direction.empty()) {
        PublishAnimation(world, player, "Idle" + std::string(direction));
    }
    SetCurrent(world, player, EntityState::Idle);
}

// Reads the force just written, not the velocity: the state says where the
// player is trying to go. Ties go to the horizontal.
void FollowForce(World& world, Entity player, glm::vec2 force) {
    if (force == glm::vec2{0.0f, 0.0f}) {
        StandStill(world, player);
        return;
    }
    // Right and Up held together give equal parts, so the state becomes MoveRight.
    const bool horizontal = force.y == 0.0f || std::abs(force.x) >= std::abs(force.y);
    const int state = horizontal ? (force.x < 0.0f ? EntityState::MoveLeft : EntityState::MoveRight)
                                 : (force.y < 0.0f ? EntityState::MoveDown : EntityState::MoveUp);
    SetPreviousToCurrent(world, player);
    PublishAnimation(world, player, std::string(EntityStateName(state)));
    SetCurrent(world, player, state);
}

}  // namespace

void MovementSystem::Update() {
    EcsCore& ecs = world_.ecs;
    const Entity player = ecs.GetPlayer();
    if (ecs.GetLivingEntityCount() == 0 || !ecs.IsAlive(player)) {
        return;
    }
    auto* movement = FindComponent<MovementComponent>(world_.ecs, player);
    auto* body = FindComponent<RigidBodyComponent>(world_.ecs, player);
    // Leaving here keeps the force, state and animation as they were, so a locked player's last
    // force goes on acting in the physics steps.
    if (movement == nullptr || body == nullptr ||
        EntityStateOf(world_.ecs, player) == EntityState::Death ||
        IsMovementLocked(world_, player)) {
        return;
    }
    // Assigned rather than added: releasing every key makes the force zero, which is what leads
    // FollowForce to StandStill.
    body->Force = ForceOfKeys(*movement);
    FollowForce(world_, player, body->Force);
}

bool MovementSystem::OnChangeEntityState(ChangeEntityStateEvent event) {
    auto* record = FindComponent<EntityComponent>(world_.ecs, event.entity);
    // A request for the state already held is ignored; otherwise previous would become equal to
    // current and the state before it would be lost.
    if (record != nullptr && record->CurrentState != event.state) {
        record->PreviousState = record->CurrentState;
        record->CurrentState = event.state;
    }
    return false;
}

}  // namespace kelvane
