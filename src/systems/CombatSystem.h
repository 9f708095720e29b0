/*
 * Declares the system that advances player combat each fixed step in Update and reacts to combat
 * events between steps. Handlers take their events by value, and the inherited constructor binds
 * the system to one World, which has to outlive it.
 */
#pragma once

#include "events/Events.h"
#include "systems/WorldSystem.h"

namespace kelvane {

class CombatSystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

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
