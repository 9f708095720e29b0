#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

// One step of the player's three-hit combo, with the tuning of each weapon.
struct AttackSequence {
    float TransitionLifetime = 3.0f;
    float DelayLifetime = 0.0f;

    glm::vec2 SwordTransformOffset{50.0f, 0.0f};
    glm::vec2 SwordKnockbackForce{100000.0f, 0.0f};
    glm::vec2 SwordColliderScale{10.0f, 32.0f};
    float SwordPhaseLifetime = 0.1f;
    float SwordRotation = 0.0f;
    int SwordDamage = 0;

    glm::vec2 BowShotpointOffset{50.0f, 0.0f};
    glm::vec2 BowKnockbackForce{10000.0f, 0.0f};
    glm::vec2 BowKnockbackOnPlayer{0.0f, 0.0f};
    int BowDamage = 0;
    float ArrowLifetime = 3.0f;
    float BowPhaseLifetime = 0.5f;
    int BowShotCount = 3;
    // Sideways distance between the arrows of one volley.
    float ArrowSpacing = 30.0f;

    glm::vec2 StaffShotpointOffset{50.0f, 0.0f};
    glm::vec2 StaffKnockbackForce{10000.0f, 0.0f};
    glm::vec2 StaffKnockbackOnPlayer{0.0f, 0.0f};
    int StaffDamage = 0;
    float StaffProjectileLifetime = 3.0f;
    float StaffPhaseLifetime = 0.5f;
    int StaffShotCount = 1;

    // State of the running game.
    bool PhaseActive = false;
    // The combo window, counted once the phase has played out.
    float TransitionTimer = 0.0f;
    // The sword's wind-up before its first hit check.
    float DelayTimer = 0.0f;
    // The third sword phase's extra checks.
    float SwordIntervalTimer = 0.0f;
    float SwordCheckInterval = 0.3f;
    int SwordCheckCount = 1;
    bool SwordStarted = false;
    bool BowShotDone = false;
    bool StaffCastDone = false;
    // Enemies the sword has already damaged in this phase.
    std::vector<Entity> EnemiesHit;

    bool operator==(const AttackSequence&) const = default;
};

}  // namespace kelvane
