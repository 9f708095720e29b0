#include "systems/CombatSystem.h"

#include <vector>

#include "ecs/ComponentLookup.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "systems/Dash.h"
#include "world/World.h"

namespace kelvane {

void CombatSystem::Update() {
    const float dt = world_.clock.fixedDeltaTime;
    const std::vector<Entity> players(entities.begin(), entities.end());
    for (const Entity player : players) {
        if (!entities.Contains(player) || EntityStateOf(world_.ecs, player) == EntityState::Death) {
            continue;
        }
        DriveDash(world_, player);
        if (auto* combat = FindComponent<PlayerCombatComponent>(world_.ecs, player)) {
            AdvanceDashTimer(*combat, dt);
        }
    }
}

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
