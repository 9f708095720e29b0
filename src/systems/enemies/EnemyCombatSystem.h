/*
 * Declares the system that steps every enemy's attacks, timers, debuffs and death, and takes in
 * damage and debuff events between steps.
 */
#pragma once

#include <vector>

#include "ecs/components/LiveProjectile.h"
#include "events/Events.h"
#include "systems/WorldSystem.h"

namespace kelvane {

struct EnemyCombatComponent;

class EnemyCombatSystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    void Update() override;
    bool OnEnemyDamage(EnemyDamageEvent event);
    bool OnSelfDestructEnemies(SelfDestructEnemiesEvent event);
    bool OnSetEnemyDebuff(SetEnemyDebuffEvent event);
    bool OnCleanseEnemyDebuff(CleanseEnemyDebuffEvent event);

private:
    // Update calls these four in the order declared, AdvanceAttack from within AdvanceTimers. Each
    // expects a live component reference, so none may destroy the enemy.
    void AdvanceTimers(Entity enemy, EnemyCombatComponent& combat, float dt);
    void AdvanceAttack(Entity enemy, EnemyCombatComponent& combat, float dt);
    void StartAttack(Entity enemy, EnemyCombatComponent& combat);
    void Die(Entity enemy, EnemyCombatComponent& combat);

    // Shots of enemies whose corpses have gone.
    std::vector<LiveProjectile> orphans_;
};

}  // namespace kelvane
