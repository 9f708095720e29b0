/*
 * Keeps the three-phase combo moving: a press starts a phase, the fixed step plays it out, and a
 * transition window then decides between the next phase and a restart. All state lives in the
 * player's combat component, with one AttackSequence per phase and CurrentPhase as the index.
 * PressAttack relies on AdvancePhaseTimers stopping the phase timer exactly at the lifetime.
 */
#include "systems/combat/ComboPhase.h"

#include <algorithm>

namespace kelvane {

float PhaseLifetimeOf(const AttackSequence& phase, int weapon) {
    switch (weapon) {
        case WeaponKind::Sword:
            return phase.SwordPhaseLifetime;
        case WeaponKind::Bow:
            return phase.BowPhaseLifetime;
        case WeaponKind::Staff:
            return phase.StaffPhaseLifetime;
        default:
            // Callers test for a negative lifetime and leave the combo alone.
            return -1.0f;
    }
}

// The index is not checked; starting phases modulo 3 and restarting at 0 keep it between 0 and 2.
AttackSequence& CurrentPhaseOf(PlayerCombatComponent& combat) {
    return combat.Sequences[static_cast<std::size_t>(combat.CurrentPhase)];
}

void ResetPhase(PlayerCombatComponent& combat) {
    AttackSequence& phase = CurrentPhaseOf(combat);
    phase.TransitionTimer = 0.0f;
    phase.SwordIntervalTimer = 0.0f;
    phase.SwordCheckCount = 0;
    phase.PhaseActive = false;
    phase.EnemiesHit.clear();
    phase.SwordStarted = false;
    phase.BowShotDone = false;
    phase.StaffCastDone = false;
    phase.DelayTimer = 0.0f;
    combat.PhaseTimer = 0.0f;
}

void RestartCombo(PlayerCombatComponent& combat) {
    // The reset works on the current phase, so it has to come before the index changes, or the old
    // phase would keep its timers and hit list.
    ResetPhase(combat);
    combat.CurrentPhase = 0;
}

namespace {

// A phase starts from nothing, its check count included.
void StartPhase(PlayerCombatComponent& combat, int index) {
    combat.CurrentPhase = index;
    ResetPhase(combat);
    CurrentPhaseOf(combat).PhaseActive = true;
}

}  // namespace

bool PressAttack(PlayerCombatComponent& combat) {
    if (combat.Dashing || combat.Casting || combat.Hurt) {
        return false;
    }
    AttackSequence& phase = CurrentPhaseOf(combat);
    if (combat.CurrentPhase == 0 && !phase.PhaseActive) {
        StartPhase(combat, 0);
        return true;
    }
    const float lifetime = PhaseLifetimeOf(phase, combat.Weapon);
    // Pressing while the phase still plays out does nothing.
    if (lifetime < 0.0f || combat.PhaseTimer != lifetime ||
        phase.TransitionTimer >= phase.TransitionLifetime) {
        return false;
    }
    ResetPhase(combat);
    // After the third phase, (2 + 1) % 3 = 0 leads back to the first.
    StartPhase(combat, (combat.CurrentPhase + 1) % 3);
    return true;
}

void AdvancePhaseTimers(PlayerCombatComponent& combat, float dt) {
    AttackSequence& phase = CurrentPhaseOf(combat);
    const float lifetime = PhaseLifetimeOf(phase, combat.Weapon);
    if (!phase.PhaseActive || lifetime < 0.0f) {
        return;
    }
    if (combat.PhaseTimer < lifetime) {
        // With a lifetime of 0.5, a timer at 0.49 and a step of 0.02 give 0.5, not 0.51.
        combat.PhaseTimer = std::min(combat.PhaseTimer + dt, lifetime);
        if (combat.Weapon == WeaponKind::Sword) {
            phase.DelayTimer = std::min(phase.DelayTimer + dt, phase.DelayLifetime);
        }
    } else {
        combat.PhaseTimer = lifetime;
        phase.DelayTimer = 0.0f;
    }
    // The window starts counting in the same step in which the phase ends.
    if (combat.PhaseTimer == lifetime && phase.TransitionTimer < phase.TransitionLifetime) {
        phase.TransitionTimer += dt;
    }
    // Only the third sword phase spaces its checks, and only after its first two.
    if (combat.Weapon == WeaponKind::Sword && combat.CurrentPhase == 2 &&
        phase.SwordCheckCount > 1) {
        phase.SwordIntervalTimer += dt;
    }
    if (phase.TransitionTimer >= phase.TransitionLifetime) {
        RestartCombo(combat);
    }
}

}  // namespace kelvane
