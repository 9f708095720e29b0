#pragma once

#include <array>
#include <deque>
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "ecs/Entity.h"
#include "ecs/components/BoundingBox.h"
#include "ecs/components/Enums.h"
#include "ecs/components/LiveProjectile.h"

namespace kelvane {

namespace DebuffKind {
enum Value : int { Freeze = 0, Burn };
}  // namespace DebuffKind

struct Debuff {
    bool Active = false;
    float Timer = 0.0f;
    float Duration = 0.0f;
    float TickTimer = 0.0f;
    // No ticks when 0.
    float TickInterval = 0.0f;

    bool operator==(const Debuff&) const = default;
};

struct EnemyCombatComponent {
    static constexpr std::string_view kName = "EnemyCombatComponent";

    int Health = 30;
    BoundingBox AttackBox;
    glm::vec2 ColliderScale{64.0f, 64.0f};
    float CollideRotation = 0.0f;
    glm::vec2 TransformOffset{50.0f, 0.0f};
    glm::vec2 Shotpoint{0.0f, 0.0f};
    glm::vec2 ShotpointOffset{50.0f, 0.0f};
    glm::vec2 MeleeKnockbackForce{40000.0f, 0.0f};
    glm::vec2 RangedKnockbackForce{40000.0f, 0.0f};
    float ProjectileLifetime = 3.0f;
    float DelayLifetime = 1.5f;
    float RecoverLifetime = 1.5f;
    float DeathLifetime = 0.0f;
    int EnemyType = EnemyKind::Melee;
    // Indexed by DebuffKind: the freeze slows the AI, the burn hurts every
    // two seconds.
    std::array<Debuff, 2> Debuffs{Debuff{.Duration = 3.0f},
                                  Debuff{.Duration = 5.0f, .TickInterval = 2.0f}};

    // Combat state of the running game.
    float DelayTimer = 0.0f;
    float RecoverTimer = 0.0f;
    float DeathTimer = 0.0f;
    std::vector<LiveProjectile> Projectiles;
    std::deque<Entity> PendingRemovals;
    bool Attacking = false;
    // The strike has happened, or the attack was interrupted.
    bool Recovering = false;
    bool VfxPlaying = false;
    float VfxTimer = 0.0f;
    float CameraShakeTimer = 0.0f;
    // A suicide enemy that has blown itself up.
    bool Exploded = false;
    // Damage staggers the enemy for a while: no further damage, no attack.
    bool Hurt = false;
    float HurtTimer = 0.0f;
    float HurtDuration = 0.4f;
    // While positive a fresh enemy neither attacks nor takes sword damage.
    float SpawnTimer = 0.0f;
    // A suicide enemy's contact damage waits for this to count back to 0.
    float ContactTimer = 0.0f;

    bool Passive = false;

    bool operator==(const EnemyCombatComponent&) const = default;
};

}  // namespace kelvane
