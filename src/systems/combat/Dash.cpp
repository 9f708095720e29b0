/*
 * Drives a running dash and ends it when its time is up. CombatSystem calls DriveDash before
 * AdvanceDashTimer, so the step in which the dash expires is still driven.
 */
#include "systems/combat/Dash.h"

#include <string>

#include "ecs/ComponentLookup.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "ecs/components/RigidBodyComponent.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "world/EntityDirection.h"
#include "world/World.h"

namespace kelvane {

void DriveDash(World& world, Entity player) {
    const auto* combat = FindComponent<PlayerCombatComponent>(world.ecs, player);
    const auto* body = FindComponent<RigidBodyComponent>(world.ecs, player);
    if (combat == nullptr || body == nullptr || !combat->Dashing) {
        return;
    }
    Publish(ApplyForceEvent{player, body->Force * combat->DashFactor, 1});
    const std::string_view direction = DirectionOfState(EntityStateOf(world.ecs, player));
    // A state that has no direction leaves the animation as it is; the force applies regardless.
    if (!direction.empty()) {
        Publish(AnimationChange{player, "Dash" + std::string(direction)});
    }
}

void AdvanceDashTimer(PlayerCombatComponent& combat, float dt) {
    if (!combat.Dashing) {
        return;
    }
    combat.DashTimer += dt;
    if (combat.DashTimer >= combat.DashDuration) {
        // Back to zero, so that the next dash gets its full duration.
        combat.DashTimer = 0.0f;
        combat.Dashing = false;
    }
}

}  // namespace kelvane
