#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "ecs/Entity.h"
#include "ecs/components/AttackSequence.h"
#include "ecs/components/BoundingBox.h"
#include "ecs/components/Enums.h"

namespace kelvane {

struct PlayerCombatComponent {
    static constexpr std::string_view kName = "PlayerCombatComponent";

    // Saved with the scene.
    int Health = 30;
    BoundingBox AttackBox;
    std::vector<Entity> TouchedBreakableWalls;
    std::array<AttackSequence, 3> Sequences;
    int Weapon = WeaponKind::Sword;

    // Combat state of the running game.
    std::vector<Entity> Arrows;
    Entity ExplosiveArrow = kNoEntity;
    float Adrenaline = 0.0f;
    bool AdrenalineActive = false;
    bool Invulnerable = false;
    int CurrentPhase = 0;
    float PhaseTimer = 0.0f;
    float IceShieldCooldown = 0.0f;
    float FireTornadoCooldown = 0.0f;
    bool Casting = false;
    // The short stagger after being hit.
    bool Hurt = false;

    // The dash: started by the "PlayerDash" action, carried out step by step
    // by the combat update.
    float DashFactor = 4.0f;
    float DashTimer = 0.0f;
    float DashDuration = 0.4f;
    bool Dashing = false;

    bool operator==(const PlayerCombatComponent&) const = default;
};

}  // namespace kelvane
