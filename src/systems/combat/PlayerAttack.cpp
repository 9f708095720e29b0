/*
 * Turns an active combo phase into its effects: box checks for the sword, shots for the bow and
 * staff. RunPlayerAttack is called in each fixed step and picks a routine by weapon and phase,
 * while the flags and counters in the phase keep a shot or check from being repeated. ComboPhase
 * advances the timers read here and clears the flags when a phase is reset. PresentAttack supplies
 * the state change, animation and swing sound.
 */
#include "systems/combat/PlayerAttack.h"

#include <string>

#include "ecs/ComponentLookup.h"
#include "ecs/components/AnimationComponent.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "ecs/components/RigidBodyComponent.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "systems/combat/AttackPlacement.h"
#include "systems/combat/CombatSound.h"
#include "systems/combat/ComboPhase.h"
#include "systems/combat/PlayerShots.h"
#include "world/EntityDirection.h"
#include "world/World.h"

namespace kelvane {
namespace {

const char* WeaponAnimationName(int weapon) {
    switch (weapon) {
        case WeaponKind::Bow:
            return "Bow";
        case WeaponKind::Staff:
            return "Staff";
        default:
            return "Sword";
    }
}

int AttackStateOf(std::string_view direction) {
    if (direction == "Left") {
        return EntityState::AttackLeft;
    }
    if (direction == "Right") {
        return EntityState::AttackRight;
    }
    // Whatever is not left, right or up becomes down, so an empty direction has to be filtered out
    // before the call, as PresentAttack does.
    return direction == "Up" ? EntityState::AttackUp : EntityState::AttackDown;
}

void StopPlayer(World& world, Entity player) {
    if (auto* body = FindComponent<RigidBodyComponent>(world.ecs, player)) {
        // Only the held force is cleared; the velocity is not touched here.
        body->Force = {0.0f, 0.0f};
    }
}

// Phases one and two: the box is checked in every step of the phase once
// the wind-up is over.
void SwingSword(World& world, Entity player, PlayerCombatComponent& combat) {
    AttackSequence& phase = CurrentPhaseOf(combat);
    if (!phase.SwordStarted) {
        StopPlayer(world, player);
        PresentAttack(world, player);
    }
    // The equality holds once the wind-up is over, because AdvancePhaseTimers clamps the delay
    // timer to exactly its lifetime. It sets the timer back to 0 after the phase has played out.
    if (combat.PhaseTimer < phase.SwordPhaseLifetime && phase.DelayTimer == phase.DelayLifetime) {
        Publish(AttackBoxCollisionEvent{player});
        phase.SwordStarted = true;
        Publish(CollideBreakableWallEvent{player});
    }
}

// The third phase checks twice at once, then twice more an interval apart,
// and may hit the same enemy each time.
void FinishingSwing(World& world, Entity player, PlayerCombatComponent& combat) {
    AttackSequence& phase = CurrentPhaseOf(combat);
    if (!phase.SwordStarted) {
        StopPlayer(world, player);
        PresentAttack(world, player);
        phase.SwordStarted = true;
    }
    if (combat.PhaseTimer >= phase.SwordPhaseLifetime || phase.DelayTimer != phase.DelayLifetime) {
        return;
    }
    // Walls are tested along with the first two checks only, not with the two later ones.
    if (phase.SwordCheckCount < 2) {
        Publish(CollideBreakableWallEvent{player});
    }
    if (phase.SwordCheckCount > 3) {
        return;
    }
    if (phase.SwordCheckCount < 2) {
        Publish(AttackBoxCollisionEvent{player});
        // The count goes from 0 to 2 in two successive steps. From then on AdvancePhaseTimers runs
        // the interval timer, and the checks that raise the count to 3 and 4 wait for it.
        ++phase.SwordCheckCount;
    } else if (phase.SwordIntervalTimer >= phase.SwordCheckInterval) {
        Publish(AttackBoxCollisionEvent{player});
        phase.SwordIntervalTimer = 0.0f;
        ++phase.SwordCheckCount;
        if (phase.SwordCheckCount > 3) {
            // After the fourth check the phase is put at its end, which opens the window for the
            // next press without waiting out the rest of the lifetime.
            combat.PhaseTimer = phase.SwordPhaseLifetime;
        }
    }
}

// Phases one and two shoot once each.
void Shoot(World& world, Entity player, PlayerCombatComponent& combat) {
    const AttackSequence& phase = CurrentPhaseOf(combat);
    // Bow and staff have separate flags, and ResetPhase clears both, so a new phase can shoot
    // again.
    const bool done = combat.Weapon == WeaponKind::Bow ? phase.BowShotDone : phase.StaffCastDone;
    if (!done) {
        FireVolley(world, player, combat);
        PresentAttack(world, player);
    }
}

// The bow's explosive arrow and the staff's tornado: one per phase, and none
// while the last one is still out.
void FinishingShot(World& world, Entity player, PlayerCombatComponent& combat) {
    AttackSequence& phase = CurrentPhaseOf(combat);
    if (combat.Weapon == WeaponKind::Bow) {
        // Asked again in each step, so if the earlier arrow goes while this phase is still active,
        // the shot is fired then.
        if (!phase.BowShotDone && !combat.ExplosiveArrowActive) {
            FireExplosiveArrow(world, player, combat);
            PresentAttack(world, player);
        }
    } else if (!phase.StaffCastDone && !combat.TornadoActive) {
        SpawnTornado(world, player, combat);
        // SpawnTornado also serves the cast skill, which belongs to no combo phase, so the phase
        // is marked as done here.
        phase.StaffCastDone = true;
        PresentAttack(world, player);
    }
}

}  // namespace

void PresentAttack(World& world, Entity player) {
    const auto* entity = FindComponent<EntityComponent>(world.ecs, player);
    const auto* combat = FindComponent<PlayerCombatComponent>(world.ecs, player);
    if (entity == nullptr || combat == nullptr) {
        return;
    }
    // Facing falls back to the state before idling, so a player standing still attacks the way it
    // last faced.
    const std::string_view direction = DirectionOfState(FacingState(*entity));
    if (direction.empty()) {
        return;
    }
    Publish(ChangeEntityStateEvent{player, AttackStateOf(direction)});
    // Phases count from 0 but animation names from 1: a bow in phase 1 facing right plays
    // "RightBowStyleP2".
    const int number = combat->CurrentPhase + 1;
    if (world.ecs.HasComponent<AnimationComponent>(player)) {
        Publish(AnimationChange{player, std::string(direction) +
                                            WeaponAnimationName(combat->Weapon) + "StyleP" +
                                            std::to_string(number)});
    }
    // The swing sound belongs to the sword alone, and its third phase has one of its own.
    if (combat->Weapon == WeaponKind::Sword) {
        PlayCombatSound(world, number < 3 ? "Assets/SFX/Melee/SwordSwing.wav"
                                          : "Assets/SFX/Melee/Jump&Hit.wav");
    }
}

void RunPlayerAttack(World& world, Entity player) {
    auto* combat = FindComponent<PlayerCombatComponent>(world.ecs, player);
    // Without an active phase there is nothing to do; PressAttack is what makes one active.
    if (combat == nullptr || !CurrentPhaseOf(*combat).PhaseActive) {
        return;
    }
    if (combat->Weapon == WeaponKind::Bow || combat->Weapon == WeaponKind::Staff) {
        if (combat->CurrentPhase < 2) {
            Shoot(world, player, *combat);
        } else {
            FinishingShot(world, player, *combat);
        }
        return;
    }
    // A weapon that is none of the three does nothing, although WeaponAnimationName would call it
    // a sword.
    if (combat->Weapon != WeaponKind::Sword) {
        return;
    }
    if (combat->CurrentPhase < 2) {
        SwingSword(world, player, *combat);
    } else {
        FinishingSwing(world, player, *combat);
    }
}

}  // namespace kelvane
