/*
 * Places the player's attack box and shot point for the way the player faces, using the offsets of
 * the current attack phase. The facing comes from the entity state, with PreviousState standing in
 * while idle; it is reduced to a side, and the side decides how the offsets and the box are
 * turned. Results are stored in the PlayerCombatComponent, so a case that sets nothing leaves the
 * earlier placement in force.
 */
#include "systems/combat/AttackPlacement.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "ecs/components/TransformComponent.h"
#include "world/BoundingBoxOps.h"

namespace kelvane {
namespace {

enum class Side { Left, Right, Up, Down, None };

Side SideOf(int state) {
    switch (state) {
        case EntityState::MoveLeft:
        case EntityState::AttackLeft:
            return Side::Left;
        case EntityState::MoveRight:
        case EntityState::AttackRight:
            return Side::Right;
        case EntityState::MoveUp:
        case EntityState::AttackUp:
            return Side::Up;
        case EntityState::MoveDown:
        case EntityState::AttackDown:
            return Side::Down;
        default:
            return Side::None;
    }
}

// Offsets are given for facing right; up and down turn them a quarter.
glm::vec2 Turned(Side side, glm::vec2 p, glm::vec2 o) {
    switch (side) {
        case Side::Left:
            return {p.x - o.x, p.y + o.y};
        case Side::Right:
            return {p.x + o.x, p.y + o.y};
        case Side::Up:
            return {p.x + o.y, p.y + o.x};
        case Side::Down:
        case Side::None:
            break;
    }
    return {p.x + o.y, p.y - o.x};
}

// Relies on the four move states being consecutive, from MoveLeft to MoveDown.
bool IsMovementState(int state) {
    return state >= EntityState::MoveLeft && state <= EntityState::MoveDown;
}

}  // namespace

int FacingState(const EntityComponent& entity) {
    return entity.CurrentState == EntityState::Idle ? entity.PreviousState : entity.CurrentState;
}

void PlaceAttackBoxAndShotPoint(EcsCore& ecs, Entity player) {
    auto* combat = FindComponent<PlayerCombatComponent>(ecs, player);
    const auto* transform = FindComponent<TransformComponent>(ecs, player);
    const auto* entity = FindComponent<EntityComponent>(ecs, player);
    if (combat == nullptr || transform == nullptr || entity == nullptr) {
        return;
    }
    const glm::vec2 p = transform->Position;
    BoundingBox& box = combat->AttackBox;
    if (!box.BoundingBoxSetup) {
        SetUpSquare(box, p);
    }
    // CurrentPhase must be a valid index into Sequences; a negative one would turn into a huge
    // number in the cast.
    const AttackSequence& phase = combat->Sequences[static_cast<std::size_t>(combat->CurrentPhase)];
    const glm::vec2 scale = phase.SwordColliderScale;
    const int facing = FacingState(*entity);
    const Side side = SideOf(facing);
    // Idle here means there was no earlier direction either, so only the size is refreshed and the
    // pivot stays. States without a side, such as Death, leave the box untouched.
    if (facing == EntityState::Idle) {
        box.BBScale = scale;
    } else if (side == Side::None) {
        return;
    } else {
        box.Pivot = Turned(side, p, phase.SwordTransformOffset);
        const bool across = side == Side::Up || side == Side::Down;
        // Up and down turn the box a quarter, so width and height swap: (40, 10) becomes (10, 40).
        box.BBScale = across ? glm::vec2{scale.y, scale.x} : scale;
    }
    box.BBRotation = phase.SwordRotation;
    PlaceBox(box);
    RotateBox(box);
    // Attack states keep the shot point from the last movement facing.
    if (IsMovementState(facing)) {
        combat->ShotPoint = Turned(side, p, phase.BowShotpointOffset);
    }
}

}  // namespace kelvane
