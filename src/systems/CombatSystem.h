#pragma once

#include "ecs/System.h"
#include "events/Events.h"

namespace kelvane {

class CombatSystem : public System {
public:
    void Update() override;
    bool OnDamage(DamageEvent event);
    bool OnSwitchPhase(SwitchPhaseEvent event);
    bool OnSwitchWeapon(SwitchWeaponEvent event);
    bool OnExplosion(ExplosionEvent event);
    bool OnPickupWeapon(PickupWeaponEvent event);
    bool OnRemoveArrow(RemoveArrowEvent event);
    bool OnBreakWall(BreakWallEvent event);
    bool OnSwitchGodmode(SwitchGodmodeEvent event);
    bool OnActivateAdrenaline(ActivateAdrenalineEvent event);
    bool OnActivateIceShield(ActivateIceShieldEvent event);
    bool OnBreakIceShield(breakIceShieldEvent event);
    bool OnShootTornado(ShootTornadoEvent event);
    bool OnPhaseReset(PhaseResetEvent event);
};

}  // namespace kelvane
