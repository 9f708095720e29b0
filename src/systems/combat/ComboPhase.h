#pragma once

#include "ecs/components/PlayerCombatComponent.h"

namespace kelvane {

// How long a phase of the weapon plays out; negative for a weapon that is
// none of the three.
float PhaseLifetimeOf(const AttackSequence& phase, int weapon);

AttackSequence& CurrentPhaseOf(PlayerCombatComponent& combat);

// Clears the current phase's timers, counts and hit list and makes it
// inactive; the current phase index stays.
void ResetPhase(PlayerCombatComponent& combat);

// Resets the current phase and goes back to the first.
void RestartCombo(PlayerCombatComponent& combat);

// The attack button: starts the first phase, or moves on to the next once
// the current one has played out and its window is still open. Returns
// whether a phase started.
bool PressAttack(PlayerCombatComponent& combat);

// A step of the current phase's timers; closes the combo when its window
// has passed.
void AdvancePhaseTimers(PlayerCombatComponent& combat, float dt);

}  // namespace kelvane
