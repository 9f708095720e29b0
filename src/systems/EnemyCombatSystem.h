/*
 * Declares the enemy side of combat: a per-step Update and handlers for damage, self-destruction
 * and debuffs, bound to one World through the inherited constructor.
 */
#pragma once

#include "events/Events.h"
#include "systems/WorldSystem.h"

namespace kelvane {

class EnemyCombatSystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    void Update() override;
    bool OnEnemyDamage(EnemyDamageEvent event);
    bool OnSelfDestructEnemies(SelfDestructEnemiesEvent event);
    bool OnSetEnemyDebuff(SetEnemyDebuffEvent event);
    bool OnCleanseEnemyDebuff(CleanseEnemyDebuffEvent event);
};

}  // namespace kelvane
