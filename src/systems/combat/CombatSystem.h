#pragma once

#include "events/Events.h"
#include "systems/WorldSystem.h"

namespace kelvane {

class Renderer;
struct PlayerCombatComponent;

// The player's side of the fight: weapons and their combo, projectiles,
// skills, the dash and the player's death.
class CombatSystem : public WorldSystem {
public:
    // The renderer is handed in for the lit levels, whose lighting the
    // combat update switches on.
    CombatSystem(World& world, Renderer& renderer) : WorldSystem(world), renderer_(renderer) {}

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

private:
    void AdvanceTimers(Entity player, PlayerCombatComponent& combat, float dt);

    Renderer& renderer_;
};

}  // namespace kelvane
