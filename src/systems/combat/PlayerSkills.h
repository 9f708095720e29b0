#pragma once

#include "ecs/Entity.h"

namespace kelvane {

struct PlayerCombatComponent;
struct World;

// Starts casting the ice shield or the fire tornado, unless the skill is
// cooling down, the meter cannot pay for it, or the player is casting,
// dashing or hurt. A meter that cannot pay starts the refusal cue (a sound,
// and the timer the gauge flashes by). Returns whether the cast began.
bool StartCast(World& world, Entity player, int skill);

// Counts a cast down; when it ends the ice shield goes up, or the tornado's
// cast is reported back as finished. Returns the skill whose cast ended, or
// CastSkill::None.
int AdvanceCast(PlayerCombatComponent& combat, float dt);

// The stagger after a hit, the adrenaline drain and the skill cooldowns.
void AdvanceSkillTimers(PlayerCombatComponent& combat, float dt);

}  // namespace kelvane
