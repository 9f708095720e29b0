/*
 * Fires the player's shots and keeps track of them in the combat record. Each way of firing asks
 * AimOf for an axis, spawns a body at or around ShotPoint with a force along that axis and stores
 * the new entity. Volley shots go into Projectiles, where AgeProjectiles queues the spent ones and
 * DestroyPendingProjectiles takes them out; the explosive arrow and the tornado have a slot, an
 * age and an active flag of their own. ShotPoint is only read here, so it must be set before a
 * shot is fired.
 */
#include "systems/combat/PlayerShots.h"

#include <optional>
#include <string>

#include "ecs/ComponentLookup.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "ecs/components/RenderComponent.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "systems/combat/AttackPlacement.h"
#include "systems/combat/ComboPhase.h"
#include "systems/combat/ShotQueue.h"
#include "systems/combat/SpawnedBody.h"
#include "world/EntityDirection.h"
#include "world/EntityFactory.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr float kShotForce = 20000.0f;
constexpr const char* kArrowSheet =
    "Assets\\Spritesheets\\Corvik_Halvorn_Art_VFX_Animation_Arrow.png";

// A shot flies along one axis, by the way the player faces.
struct Aim {
    // Also the start of the fireball's animation name, as in LeftFireballStyle.
    std::string direction;
    // Of length 1, so that the force is kShotForce whichever way the shot goes; up is +y.
    glm::vec2 axis;
    // The column of the arrow sheet drawn for this direction.
    float u;
};

// Empty when the player has no entity record or faces none of the four ways. The arrows and
// fireballs are then not spawned, while the tornado is spawned without a push.
std::optional<Aim> AimOf(World& world, Entity player) {
    const auto* entity = FindComponent<EntityComponent>(world.ecs, player);
    if (entity == nullptr) {
        return std::nullopt;
    }
    const std::string direction(DirectionOfState(FacingState(*entity)));
    if (direction == "Left") {
        return Aim{direction, {-1.0f, 0.0f}, 0.0f};
    }
    if (direction == "Right") {
        return Aim{direction, {1.0f, 0.0f}, 0.25f};
    }
    if (direction == "Down") {
        return Aim{direction, {0.0f, -1.0f}, 0.5f};
    }
    if (direction == "Up") {
        return Aim{direction, {0.0f, 1.0f}, 0.75f};
    }
    return std::nullopt;
}

void ShowArrowCell(World& world, Entity shot, const Aim& aim) {
    auto& render = world.ecs.GetComponent<RenderComponent>(shot);
    render.Point1 = {aim.u, 0.0f};
    // The cell has the full height of the sheet and 0.0833 of its width: facing right it runs from
    // 0.25 to 0.3333.
    render.Point2 = {aim.u + 0.0833f, 1.0f};
}

// Sideways offset of the i-th shot of a volley.
float SpreadOf(int i, float spacing) {
    // Ranks run 0, 1, 1, 2, 2, and odd shots take the plus side: with a spacing of 20, shot 3 has
    // rank 2 and sits at 40, shot 4 at -40.
    const int rank = (i + 1) / 2;
    const float offset = spacing * static_cast<float>(rank);
    return i % 2 == 1 ? offset : -offset;
}

void FireOne(World& world, PlayerCombatComponent& combat, const Aim& aim, glm::vec2 position) {
    const AttackSequence& phase = CurrentPhaseOf(combat);
    const bool fireball = combat.Weapon == WeaponKind::Staff;
    BodySpec spec{.type = EntityType::Arrow,
                  .position = position,
                  .scale = fireball ? glm::vec2{90.0f, 100.0f} : glm::vec2{90.0f, 30.0f},
                  .colliderScale = fireball ? glm::vec2{40.0f, 50.0f} : glm::vec2{50.0f, 10.0f},
                  .texture = fireball ? "WHITE" : kArrowSheet,
                  .maxVelocity = {200.0f, 200.0f},
                  .force = aim.axis * kShotForce,
                  .animated = fireball};
    const Entity shot = SpawnBody(world, spec);
    // The fireball's look is chosen by animation name; an arrow is spawned without an animation
    // record, so its cell of the sheet is set directly.
    if (fireball) {
        Publish(AnimationChange{shot, aim.direction + "FireballStyle"});
    } else {
        ShowArrowCell(world, shot, aim);
    }
    // Stored with the shot, so a later change of phase or weapon does not alter the life of one in
    // flight.
    const float lifetime = fireball ? phase.StaffProjectileLifetime : phase.ArrowLifetime;
    combat.Projectiles.push_back({shot, 0.0f, lifetime});
}

}  // namespace

void FireVolley(World& world, Entity player, PlayerCombatComponent& combat) {
    AttackSequence& phase = CurrentPhaseOf(combat);
    const bool staff = combat.Weapon == WeaponKind::Staff;
    // The staff fires only when the bow's count would fire too.
    const int count = phase.BowShotCount <= 0 ? 0
                      : staff                 ? phase.StaffShotCount
                                              : phase.BowShotCount;
    // Without an aim nothing is spawned, yet the done flag at the end is still set.
    const std::optional<Aim> aim = AimOf(world, player);
    if (aim) {
        // The fan opens across the flight: along y for shots going left or right, along x for
        // those going up or down.
        const bool sidewaysIsY = aim->axis.x != 0.0f;
        for (int i = 0; i < count; ++i) {
            const float spread = SpreadOf(i, phase.ArrowSpacing);
            const glm::vec2 offset =
                sidewaysIsY ? glm::vec2{0.0f, spread} : glm::vec2{spread, 0.0f};
            FireOne(world, combat, *aim, combat.ShotPoint + offset);
        }
    }
    (staff ? phase.StaffCastDone : phase.BowShotDone) = true;
}

void FireExplosiveArrow(World& world, Entity player, PlayerCombatComponent& combat) {
    // Set before the aim is known, so the phase counts as fired even if no arrow appears.
    CurrentPhaseOf(combat).BowShotDone = true;
    const std::optional<Aim> aim = AimOf(world, player);
    if (!aim) {
        return;
    }
    const Entity arrow = SpawnBody(world, {.type = EntityType::ExplosiveArrow,
                                           .position = combat.ShotPoint,
                                           .scale = {64.0f, 64.0f},
                                           .texture = kArrowSheet,
                                           .maxVelocity = {700.0f, 700.0f},
                                           .force = aim->axis * kShotForce});
    ShowArrowCell(world, arrow, *aim);
    // Kept outside Projectiles, so AgeProjectiles does not age it; its own age starts again from 0
    // here.
    combat.ExplosiveArrow = arrow;
    combat.ExplosiveArrowAge = 0.0f;
    combat.ExplosiveArrowActive = true;
}

void SpawnTornado(World& world, Entity player, PlayerCombatComponent& combat) {
    const std::optional<Aim> aim = AimOf(world, player);
    // A zero axis makes a tornado that stands where it was cast.
    const glm::vec2 axis = aim ? aim->axis : glm::vec2{0.0f, 0.0f};
    const Entity tornado = SpawnBody(world, {.type = EntityType::Tornado,
                                             .position = combat.ShotPoint,
                                             .scale = {64.0f, 64.0f},
                                             .maxVelocity = {150.0f, 150.0f},
                                             .force = axis * kShotForce,
                                             .animated = true});
    Publish(AnimationChange{tornado, "TornadoStyle"});
    combat.Tornado = tornado;
    combat.TornadoAge = 0.0f;
    // At 0 the tornado can hit at once, since TornadoHit turns contacts away while this timer is
    // anything else.
    combat.TornadoHitTimer = 0.0f;
    combat.TornadoActive = true;
    combat.FireTornadoCooldown = kFireTornadoCooldown;
    // The tornado is paid for here, because AdvanceCast charges for the ice shield alone.
    combat.Adrenaline -= kSkillCost;
}

void AgeProjectiles(PlayerCombatComponent& combat, float dt) {
    AgeShots(combat.Projectiles, combat.PendingRemovals, dt);
}

void DestroyPendingProjectiles(World& world, PlayerCombatComponent& combat) {
    // Each shot returned has already left Projectiles, so the loop ends once the queue is empty.
    while (const std::optional<Entity> shot =
               TakeNextRemoval(combat.Projectiles, combat.PendingRemovals)) {
        // The entity may have gone by another way while its record was still in flight.
        if (IsLive(world, *shot)) {
            DestroyGameEntity(world, *shot);
        }
    }
}

}  // namespace kelvane
