#include "systems/CombatSystem.h"

namespace kelvane {

void CombatSystem::Update() {}

bool CombatSystem::OnDamage(DamageEvent) {
    return false;
}

bool CombatSystem::OnSwitchPhase(SwitchPhaseEvent) {
    return false;
}

bool CombatSystem::OnSwitchWeapon(SwitchWeaponEvent) {
    return false;
}

bool CombatSystem::OnExplosion(ExplosionEvent) {
    return false;
}

bool CombatSystem::OnPickupWeapon(PickupWeaponEvent) {
    return false;
}

bool CombatSystem::OnRemoveArrow(RemoveArrowEvent) {
    return false;
}

bool CombatSystem::OnBreakWall(BreakWallEvent) {
    return false;
}

bool CombatSystem::OnSwitchGodmode(SwitchGodmodeEvent) {
    return false;
}

bool CombatSystem::OnActivateAdrenaline(ActivateAdrenalineEvent) {
    return false;
}

bool CombatSystem::OnActivateIceShield(ActivateIceShieldEvent) {
    return false;
}

bool CombatSystem::OnBreakIceShield(breakIceShieldEvent) {
    return false;
}

bool CombatSystem::OnShootTornado(ShootTornadoEvent) {
    return false;
}

bool CombatSystem::OnPhaseReset(PhaseResetEvent) {
    return false;
}

}  // namespace kelvane
