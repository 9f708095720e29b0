#pragma once

#include "ecs/System.h"
#include "events/Events.h"

namespace kelvane {

class EnemyCombatSystem : public System {
public:
    void Update() override;
    bool OnEnemyDamage(EnemyDamageEvent event);
    bool OnSelfDestructEnemies(SelfDestructEnemiesEvent event);
    bool OnSetEnemyDebuff(SetEnemyDebuffEvent event);
    bool OnCleanseEnemyDebuff(CleanseEnemyDebuffEvent event);
};

}  // namespace kelvane
