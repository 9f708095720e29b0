#pragma once

#include <array>
#include <deque>
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "ecs/Entity.h"
#include "ecs/components/AttackSequence.h"
#include "ecs/components/BoundingBox.h"
#include "ecs/components/Enums.h"
#include "ecs/components/LiveProjectile.h"

namespace kelvane {

namespace CastSkill {
enum Value : int { None = 0, IceShield, FireTornado };
}  // namespace CastSkill

// Skill tuning, fixed by the game.
inline constexpr float kSkillCost = 10.0f;
inline constexpr float kSkillCastTime = 1.5f;
inline constexpr float kIceShieldCooldown = 15.0f;
inline constexpr int kIceShieldMaximumHits = 3;
inline constexpr float kFireTornadoCooldown = 10.0f;
inline constexpr float kExplosiveArrowLifetime = 0.5f;
inline constexpr int kExplosiveArrowDamage = 10;
inline constexpr float kTornadoLifetime = 3.0f;
inline constexpr int kTornadoDamage = 2;

struct PlayerCombatComponent {
    static constexpr std::string_view kName = "PlayerCombatComponent";

    // Saved with the scene.
    int Health = 30;
    BoundingBox AttackBox;
    std::vector<Entity> TouchedBreakableWalls;
    std::array<AttackSequence, 3> Sequences;
    int Weapon = WeaponKind::Sword;

    // Combat state of the running game.
    // Where arrows, fireballs and the tornado appear.
    glm::vec2 ShotPoint{0.0f, 0.0f};
    // Arrows and fireballs in flight, and those to destroy at the end of the
    // step.
    std::vector<LiveProjectile> Projectiles;
    std::deque<Entity> PendingRemovals;
    // The bow's finisher bursts after a fixed time if it hits nothing first.
    Entity ExplosiveArrow = kNoEntity;
    float ExplosiveArrowAge = 0.0f;
    bool ExplosiveArrowActive = false;
    // The staff's finisher and the fire-tornado skill: one tornado at a time.
    Entity Tornado = kNoEntity;
    float TornadoAge = 0.0f;
    // A tornado hits again only after this has counted down to 0.
    float TornadoHitTimer = 0.0f;
    bool TornadoActive = false;
    // The glow after drinking a health potion.
    float PotionTimer = 0.0f;
    // The meter that pays for skills; hits and blasts fill it.
    float Adrenaline = 0.0f;
    float AdrenalineMaximum = 100.0f;
    float AdrenalineDrainTimer = 0.0f;
    bool AdrenalineActive = false;
    // Counts down after a skill the meter could not pay for; the gauge flashes
    // meanwhile.
    float RefusedSkillTimer = 0.0f;
    // God mode: no damage taken, damage dealt boosted.
    bool Invulnerable = false;
    int CurrentPhase = 0;
    // Time spent in the current phase, up to the weapon's phase lifetime.
    float PhaseTimer = 0.0f;
    float IceShieldCooldown = 0.0f;
    bool IceShieldActive = false;
    int IceShieldHits = 0;
    float FireTornadoCooldown = 0.0f;
    bool Casting = false;
    int CastSkill = CastSkill::None;
    float CastTimer = 0.0f;
    // The short stagger after being hit.
    bool Hurt = false;
    float HurtTimer = 0.0f;
    float HurtDuration = 0.3f;
    float CameraShakeTimer = 0.0f;

    // The dash: started by the "PlayerDash" action, carried out step by step
    // by the combat update.
    float DashFactor = 4.0f;
    float DashTimer = 0.0f;
    float DashDuration = 0.4f;
    bool Dashing = false;

    bool operator==(const PlayerCombatComponent&) const = default;
};

}  // namespace kelvane
