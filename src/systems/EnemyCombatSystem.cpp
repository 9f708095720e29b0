/*
 * Answers enemy combat updates and events by reporting the name of the call. No handler reads its
 * event or touches a component, and each returns false, so enemy state is the same before and
 * after a call.
 */
#include "systems/EnemyCombatSystem.h"

#include "systems/NotBuiltYet.h"

namespace kelvane {

void EnemyCombatSystem::Update() {
    ReportNotBuiltYet("EnemyCombatSystem::Update");
}

bool EnemyCombatSystem::OnEnemyDamage(EnemyDamageEvent) {
    ReportNotBuiltYet("EnemyCombatSystem::OnEnemyDamage");
    return false;
}

bool EnemyCombatSystem::OnSelfDestructEnemies(SelfDestructEnemiesEvent) {
    ReportNotBuiltYet("EnemyCombatSystem::OnSelfDestructEnemies");
    return false;
}

bool EnemyCombatSystem::OnSetEnemyDebuff(SetEnemyDebuffEvent) {
    ReportNotBuiltYet("EnemyCombatSystem::OnSetEnemyDebuff");
    return false;
}

bool EnemyCombatSystem::OnCleanseEnemyDebuff(CleanseEnemyDebuffEvent) {
    ReportNotBuiltYet("EnemyCombatSystem::OnCleanseEnemyDebuff");
    return false;
}

}  // namespace kelvane
