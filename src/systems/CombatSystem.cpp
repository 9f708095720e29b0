/*
 * Runs the player's fight once per fixed step and turns combat events into changes to the
 * PlayerCombatComponent. Within a step, each living player has its attack box placed, its dash
 * driven, its timers advanced and its attack run, and only then is its health settled, so damage
 * taken earlier in the step counts. A second pass asks for the defeat scene once a death animation
 * is over. Event handlers work on that same component between these steps and each returns false;
 * most of them look the component up and do nothing when it is absent.
 */
#include "systems/CombatSystem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ecs/ComponentLookup.h"
#include "ecs/components/AnimationComponent.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "events/EventBus.h"
#include "graphics/Renderer.h"
#include "systems/AttackPlacement.h"
#include "systems/CombatSound.h"
#include "systems/ComboPhase.h"
#include "systems/Dash.h"
#include "systems/NotBuiltYet.h"
#include "systems/PlayerAttack.h"
#include "systems/PlayerHits.h"
#include "systems/PlayerSkills.h"
#include "world/World.h"

namespace kelvane {

namespace {

// The two levels drawn with the scene light and point lights.
bool IsLitScene(const std::string& scene) {
    return scene == "NEWCRYSTALMAP4" || scene == "DUNGEONSTAGE";
}

PlayerCombatComponent* CombatOf(World& world, Entity player) {
    return FindComponent<PlayerCombatComponent>(world.ecs, player);
}

void AdvanceCameraShake(PlayerCombatComponent& combat, float dt) {
    if (combat.CameraShakeTimer > 0.0f) {
        ReportNotBuiltYet("Camera shake on hits");
        combat.CameraShakeTimer -= dt;
    } else {
        combat.CameraShakeTimer = 0.0f;
    }
}

// Health above 100 is cut back; at 0 the player dies, facing the way it
// last moved.
void SettleHealth(World& world, Entity player, PlayerCombatComponent& combat) {
    // Only the upper end is clamped: 130 becomes 100, while -5 stays -5 and counts as dead below.
    combat.Health = std::min(combat.Health, 100);
    // The state test keeps a player who is already dying from publishing the death events and
    // sound again.
    if (combat.Health > 0 || EntityStateOf(world.ecs, player) == EntityState::Death) {
        return;
    }
    Publish(ChangeEntityStateEvent{player, EntityState::Death});
    if (auto* animation = FindComponent<AnimationComponent>(world.ecs, player)) {
        // MovementSystem::OnChangeEntityState copies the current state into PreviousState, so once
        // that handler has run, this reads the state the player died in. Without an
        // EntityComponent it falls back to Idle, which selects the right-hand animation.
        const auto* entity = FindComponent<EntityComponent>(world.ecs, player);
        const int before = entity != nullptr ? entity->PreviousState : EntityState::Idle;
        if (before == EntityState::MoveLeft || before == EntityState::MoveDown ||
            before == EntityState::AttackLeft || before == EntityState::AttackDown) {
            Publish(AnimationChange{player, "DeathLeft"});
        } else {
            animation->PlayOnce = true;
            Publish(AnimationChange{player, "DeathRight"});
        }
    }
    PlayCombatSound(world, "Assets/SFX/Injuried/Death.wav");
}

// Once the death animation has played, the defeat scene follows at the next
// scene-manager step; nothing is torn down inside the fixed step.
bool DeathHasPlayedOut(World& world, Entity player) {
    if (EntityStateOf(world.ecs, player) != EntityState::Death) {
        return false;
    }
    const auto* animation = FindComponent<AnimationComponent>(world.ecs, player);
    // A player with no animation counts as played out, since there would be no end to wait for and
    // the defeat scene would never come.
    return animation == nullptr || animation->Ended;
}

}  // namespace

void CombatSystem::Update() {
    const float dt = world_.clock.fixedDeltaTime;
    // The loop walks a copy because the calls inside it may change the entity set; each player is
    // then checked against the live set before use.
    const std::vector<Entity> players(entities.begin(), entities.end());
    for (const Entity player : players) {
        if (!entities.Contains(player) || EntityStateOf(world_.ecs, player) == EntityState::Death) {
            continue;
        }
        // Placed before the attack runs, so the box and shot point match the position and phase at
        // the start of this step.
        PlaceAttackBoxAndShotPoint(world_.ecs, player);
        if (IsLitScene(world_.currentScene)) {
            renderer_.SetLightingOn(true);
        }
        DriveDash(world_, player);
        if (auto* combat = CombatOf(world_, player)) {
            AdvanceTimers(*combat, dt);
        }
        RunPlayerAttack(world_, player);
        // Looked up again instead of reusing the earlier pointer, so nothing depends on the
        // component staying in place during RunPlayerAttack.
        if (auto* combat = CombatOf(world_, player)) {
            SettleHealth(world_, player, *combat);
        }
    }
    // Runs after all players are updated, so a player who died in the loop above is already seen
    // here. One with no animation therefore triggers the scene change in the same step.
    for (const Entity player : players) {
        if (entities.Contains(player) && DeathHasPlayedOut(world_, player)) {
            world_.RequestSceneChange("NEWDEFEAT2", true);
        }
    }
}

void CombatSystem::AdvanceTimers(PlayerCombatComponent& combat, float dt) {
    AdvancePhaseTimers(combat, dt);
    if (!combat.Arrows.empty() || combat.ExplosiveArrow != kNoEntity) {
        ReportNotBuiltYet("Arrow, fireball and explosive arrow flight");
    }
    AdvanceDashTimer(combat, dt);
    // AdvanceCast moves the cast on and returns a skill; only the tornado calls for anything
    // further at this point.
    if (AdvanceCast(combat, dt) == CastSkill::FireTornado) {
        ReportNotBuiltYet("Fire tornado");
    }
    AdvanceSkillTimers(combat, dt);
    AdvanceCameraShake(combat, dt);
}

// Hits on dead or inactive targets are dropped first. After that the type of the source alone
// picks the path: a player as source means a sword hit.
bool CombatSystem::OnDamage(DamageEvent event) {
    const int state = EntityStateOf(world_.ecs, event.target);
    if (state == EntityState::Death || state == EntityState::Inactive) {
        return false;
    }
    if (EntityTypeOf(world_.ecs, event.source) == EntityType::Player) {
        SwordHit(world_, event.source, event.target);
    } else {
        ReportNotBuiltYet("CombatSystem::OnDamage by projectiles and the tornado");
    }
    return false;
}

bool CombatSystem::OnSwitchPhase(SwitchPhaseEvent event) {
    if (auto* combat = CombatOf(world_, event.entity)) {
        PressAttack(*combat);
    }
    return false;
}

namespace {

// The combo restarts while the old weapon is still set; the new one is stored afterwards.
void Equip(PlayerCombatComponent& combat, int weapon) {
    RestartCombo(combat);
    combat.Weapon = weapon;
}

}  // namespace

bool CombatSystem::OnSwitchWeapon(SwitchWeaponEvent event) {
    if (auto* combat = CombatOf(world_, event.entity)) {
        // Cycles through 0, 1 and 2: from weapon 2, (2 + 1) % 3 gives 0 again.
        Equip(*combat, (combat->Weapon + 1) % 3);
    }
    return false;
}

bool CombatSystem::OnPickupWeapon(PickupWeaponEvent event) {
    // The handler takes the receiver from GetPlayer, not from the event. The range test relies on
    // the weapon kinds being consecutive from Sword to Staff, and picking up the weapon already
    // held leaves the combo running.
    auto* combat = CombatOf(world_, world_.ecs.GetPlayer());
    const bool known =
        event.weaponType >= WeaponKind::Sword && event.weaponType <= WeaponKind::Staff;
    if (combat != nullptr && known && event.weaponType != combat->Weapon) {
        Equip(*combat, event.weaponType);
    }
    return false;
}

bool CombatSystem::OnPhaseReset(PhaseResetEvent event) {
    if (auto* combat = CombatOf(world_, event.entity)) {
        RestartCombo(*combat);
    }
    return false;
}

bool CombatSystem::OnSwitchGodmode(SwitchGodmodeEvent event) {
    if (auto* combat = CombatOf(world_, event.entity)) {
        // A toggle, so two events in a row cancel out.
        combat->Invulnerable = !combat->Invulnerable;
    }
    return false;
}

bool CombatSystem::OnActivateAdrenaline(ActivateAdrenalineEvent event) {
    auto* combat = CombatOf(world_, event.entity);
    // Only a full meter, exactly: one that has run over does not count.
    if (combat != nullptr && combat->Adrenaline == combat->AdrenalineMaximum &&
        !combat->AdrenalineActive) {
        combat->AdrenalineActive = true;
        // The drain starts counting from zero, so time left over from an earlier activation is not
        // carried in.
        combat->AdrenalineDrainTimer = 0.0f;
    }
    return false;
}

// Only starts the cast; AdvanceTimers carries it forward in the steps that follow.
bool CombatSystem::OnActivateIceShield(ActivateIceShieldEvent event) {
    StartCast(world_, event.entity, CastSkill::IceShield);
    return false;
}

bool CombatSystem::OnShootTornado(ShootTornadoEvent event) {
    StartCast(world_, event.entity, CastSkill::FireTornado);
    return false;
}

bool CombatSystem::OnExplosion(ExplosionEvent) {
    ReportNotBuiltYet("CombatSystem::OnExplosion");
    return false;
}

bool CombatSystem::OnRemoveArrow(RemoveArrowEvent) {
    ReportNotBuiltYet("CombatSystem::OnRemoveArrow");
    return false;
}

bool CombatSystem::OnBreakWall(BreakWallEvent) {
    ReportNotBuiltYet("CombatSystem::OnBreakWall");
    return false;
}

bool CombatSystem::OnBreakIceShield(breakIceShieldEvent) {
    ReportNotBuiltYet("CombatSystem::OnBreakIceShield");
    return false;
}

}  // namespace kelvane
