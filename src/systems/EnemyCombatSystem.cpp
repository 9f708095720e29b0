#include "systems/EnemyCombatSystem.h"

namespace kelvane {

void EnemyCombatSystem::Update() {}

bool EnemyCombatSystem::OnEnemyDamage(EnemyDamageEvent) {
    return false;
}

bool EnemyCombatSystem::OnSelfDestructEnemies(SelfDestructEnemiesEvent) {
    return false;
}

bool EnemyCombatSystem::OnSetEnemyDebuff(SetEnemyDebuffEvent) {
    return false;
}

bool EnemyCombatSystem::OnCleanseEnemyDebuff(CleanseEnemyDebuffEvent) {
    return false;
}

}  // namespace kelvane
