/*
 * Steps the player's combat state and answers the events that change it. In an update a living
 * player has its attack box placed, its dash driven, its timers advanced, its attack run and its
 * health settled, in that order; a dead one is just watched for the end of its death animation.
 * The handlers work on the same PlayerCombatComponent, so a combo phase or cast begun by an event
 * is carried on by later updates. The tornado and a burst explosive arrow end in two stages: their
 * active flag drops first while the entity handle stays, and OnRemoveArrow acts on that pair.
 */
#include "systems/combat/CombatSystem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ecs/ComponentLookup.h"
#include "ecs/components/AnimationComponent.h"
#include "ecs/components/AudioComponent.h"
#include "ecs/components/EnemyCombatComponent.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "ecs/components/RigidBodyComponent.h"
#include "ecs/components/TextureComponent.h"
#include "ecs/components/TransformComponent.h"
#include "events/EventBus.h"
#include "graphics/Renderer.h"
#include "systems/combat/AttackPlacement.h"
#include "systems/combat/Blast.h"
#include "systems/combat/CombatSound.h"
#include "systems/combat/ComboPhase.h"
#include "systems/combat/Dash.h"
#include "systems/combat/EnemyHurt.h"
#include "systems/combat/PlayerAttack.h"
#include "systems/combat/PlayerHits.h"
#include "systems/combat/PlayerShots.h"
#include "systems/combat/PlayerSkills.h"
#include "systems/combat/ShotHits.h"
#include "systems/combat/SpawnedBody.h"
#include "world/EntityFactory.h"
#include "world/World.h"

namespace kelvane {

namespace {

PlayerCombatComponent* CombatOf(World& world, Entity player) {
    return FindComponent<PlayerCombatComponent>(world.ecs, player);
}

// Counted down by the fixed step: with a step of 0.02 a shake lasts about 15 steps.
constexpr float kShakeTime = 0.3f;
constexpr float kHitShake = 2.0f;

// The shake is requested again in each step while the timer runs. The last subtraction can leave
// the timer slightly below zero, and the step after that sets it back to 0.
void AdvanceCameraShake(World& world, PlayerCombatComponent& combat, float dt) {
    if (combat.CameraShakeTimer > 0.0f) {
        // The world may have no shake callback set; the timer still runs down then.
        if (world.shakeCamera) {
            world.shakeCamera(kHitShake, kHitShake);
        }
        combat.CameraShakeTimer -= dt;
    } else {
        combat.CameraShakeTimer = 0.0f;
    }
}

void AdvanceTornado(PlayerCombatComponent& combat, float dt) {
    if (!combat.TornadoActive) {
        return;
    }
    combat.TornadoAge += dt;
    // The hit timer stops at 0 and does not go negative, however long the tornado goes without a
    // hit.
    combat.TornadoHitTimer = std::max(combat.TornadoHitTimer - dt, 0.0f);
    if (combat.TornadoAge >= kTornadoLifetime) {
        // Dropping the flag leaves the entity in place. OnRemoveArrow recognises a tornado that is
        // inactive but still has a handle, and lets it die.
        combat.TornadoActive = false;
    }
}

// Without a boost the blast also fills the meter, more for a kill.
void DetonateExplosiveArrow(World& world, PlayerCombatComponent& combat) {
    // The handle is copied because the component's own field is cleared further down while the
    // arrow is still needed for the blast.
    const Entity arrow = combat.ExplosiveArrow;
    for (const Entity enemy : EnemiesInBlast(world, arrow)) {
        const bool killed = BlastEnemy(world, combat, arrow, enemy);
        if (!IsBoosted(combat)) {
            // A blast that kills one enemy and leaves two alive passes 5, 2 and 2 to the meter.
            // The boost is asked for again per enemy.
            GainMeter(combat, killed ? 5.0f : 2.0f);
        }
    }
    // The arrow may already be gone. The fields below are cleared either way, since FinishingShot
    // fires no new explosive arrow while the active flag is set.
    if (IsLive(world, arrow)) {
        DestroyGameEntity(world, arrow);
    }
    combat.ExplosiveArrow = kNoEntity;
    combat.ExplosiveArrowAge = 0.0f;
    combat.ExplosiveArrowActive = false;
}

void AdvanceExplosiveArrow(World& world, PlayerCombatComponent& combat, float dt) {
    if (!combat.ExplosiveArrowActive) {
        return;
    }
    combat.ExplosiveArrowAge += dt;
    // An arrow that has hit nothing goes off by itself at the end of its lifetime, in the same
    // step in which its age gets there.
    if (combat.ExplosiveArrowAge >= kExplosiveArrowLifetime) {
        DetonateExplosiveArrow(world, combat);
    }
}

// A finished tornado plays its dying animation and goes when that ends.
void LetTornadoDie(World& world, PlayerCombatComponent& combat) {
    const Entity tornado = combat.Tornado;
    // Clearing the handle first means that OnRemoveArrow will not start the dying twice, and that
    // OnDamage no longer takes this entity for the player's tornado.
    combat.Tornado = kNoEntity;
    combat.TornadoAge = 0.0f;
    if (!IsLive(world, tornado)) {
        return;
    }
    // Both force and velocity are cleared, so that the tornado dies where it stands and does not
    // drift on.
    if (auto* body = FindComponent<RigidBodyComponent>(world.ecs, tornado)) {
        body->Force = {0.0f, 0.0f};
        body->Velocity = {0.0f, 0.0f};
    }
    if (auto* entity = FindComponent<EntityComponent>(world.ecs, tornado)) {
        entity->CurrentState = EntityState::Death;
    }
    if (auto* animation = FindComponent<AnimationComponent>(world.ecs, tornado)) {
        // Nothing here destroys the entity; its removal is left to the end of the animation.
        animation->DestroyAtEnd = true;
    }
    Publish(AnimationChange{tornado, "TornadoDeath"});
}

constexpr const char* kLavaWallTexture = "Assets\\Spritesheets\\New\\TempLavaWall.png";

void BreakWall(World& world, Entity wall) {
    auto* entity = FindComponent<EntityComponent>(world.ecs, wall);
    // The death state doubles as the mark of a broken wall: a second break of the same wall
    // returns here, so it neither replays its animation and sound nor counts again.
    if (entity == nullptr || entity->CurrentState == EntityState::Death) {
        return;
    }
    entity->CurrentState = EntityState::Death;
    if (auto* animation = FindComponent<AnimationComponent>(world.ecs, wall)) {
        if (auto* transform = FindComponent<TransformComponent>(world.ecs, wall)) {
            transform->Scale *= 2.0f;
        }
        animation->DestroyAtEnd = true;
        const auto* texture = FindComponent<TextureComponent>(world.ecs, wall);
        // The path is compared as exact text, backslashes included, so it has to match the way the
        // texture component spells it. A wall without a texture breaks like an ordinary one.
        const bool lava = texture != nullptr && texture->TexturePath == kLavaWallTexture;
        Publish(AnimationChange{wall, lava ? "LavaFrontBreak" : "WallBreak2"});
    }
    const auto* audio = FindComponent<AudioComponent>(world.ecs, wall);
    if (audio != nullptr && !audio->AudioPath.empty()) {
        PlayCombatSound(world, audio->AudioPath);
    }
    // Counted even for a wall that has no animation or sound, and once per wall because of the
    // check at the top.
    ++world.gameMap.brokenWalls;
}

// Health above 100 is cut back; at 0 the player dies, facing the way it
// last moved.
void SettleHealth(World& world, Entity player, PlayerCombatComponent& combat) {
    combat.Health = std::min(combat.Health, 100);
    // The state check keeps the death event, animation and sound from being issued again for a
    // player who is already dead.
    if (combat.Health > 0 || EntityStateOf(world.ecs, player) == EntityState::Death) {
        return;
    }
    Publish(ChangeEntityStateEvent{player, EntityState::Death});
    if (auto* animation = FindComponent<AnimationComponent>(world.ecs, player)) {
        const auto* entity = FindComponent<EntityComponent>(world.ecs, player);
        // The direction is taken from the previous state, read after the change to the death state
        // was published. Without an entity component it counts as idle, and the player falls to
        // the right.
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
    // Without an animation there is nothing to wait for, so the defeat follows at once.
    return animation == nullptr || animation->Ended;
}

}  // namespace

void CombatSystem::Update() {
    const float dt = world_.clock.fixedDeltaTime;
    // Both loops walk a copy and ask the system again whether it still holds the entity, so a
    // player removed during the update cannot break the iteration.
    const std::vector<Entity> players(entities.begin(), entities.end());
    for (const Entity player : players) {
        if (!entities.Contains(player) || EntityStateOf(world_.ecs, player) == EntityState::Death) {
            continue;
        }
        // Placement comes before RunPlayerAttack, so the box checks published there find the box
        // where this step's facing puts it.
        PlaceAttackBoxAndShotPoint(world_.ecs, player);
        if (world_.sceneTraits.Of(world_.currentScene).lit) {
            renderer_.SetLightingOn(true);
        }
        DriveDash(world_, player);
        // The component is looked up afresh before each stage, so no pointer has to stay valid
        // across the dash or the attack, and a player who has lost the component is passed over.
        if (auto* combat = CombatOf(world_, player)) {
            AdvanceTimers(player, *combat, dt);
        }
        RunPlayerAttack(world_, player);
        if (auto* combat = CombatOf(world_, player)) {
            // Health is settled last, after the timers and the attack of this step have had their
            // effect.
            SettleHealth(world_, player, *combat);
        }
    }
    // The first loop skips dead players, so the end of the death animation has to be watched for
    // separately.
    for (const Entity player : players) {
        if (entities.Contains(player) && DeathHasPlayedOut(world_, player)) {
            world_.RequestSceneChange("NEWDEFEAT2", true);
        }
    }
}

// The order matters in places. The combo timers move before RunPlayerAttack reads them in the same
// step. The tornado is aged before a finished cast can spawn a new one, so a fresh tornado gets no
// age from the step it appears in. Pending projectiles are destroyed after the ageing.
void CombatSystem::AdvanceTimers(Entity player, PlayerCombatComponent& combat, float dt) {
    AdvancePhaseTimers(combat, dt);
    AgeProjectiles(combat, dt);
    AdvanceExplosiveArrow(world_, combat, dt);
    AdvanceTornado(combat, dt);
    AdvanceDashTimer(combat, dt);
    if (AdvanceCast(combat, dt) == CastSkill::FireTornado) {
        SpawnTornado(world_, player, combat);
    }
    AdvanceSkillTimers(combat, dt);
    AdvanceCameraShake(world_, combat, dt);
    DestroyPendingProjectiles(world_, combat);
}

bool CombatSystem::OnDamage(DamageEvent event) {
    const int state = EntityStateOf(world_.ecs, event.target);
    // Dead and inactive targets take no further damage, whatever the source is.
    if (state == EntityState::Death || state == EntityState::Inactive) {
        return false;
    }
    // For projectiles the event's source is the shot itself, so the player behind it has to be
    // fetched separately.
    const Entity player = world_.ecs.GetPlayer();
    switch (EntityTypeOf(world_.ecs, event.source)) {
        case EntityType::Player:
            SwordHit(world_, event.source, event.target);
            break;
        case EntityType::Arrow:
            ArrowHit(world_, player, event.source, event.target);
            break;
        case EntityType::ExplosiveArrow:
            ExplosiveArrowHit(world_, player, event.source, event.target);
            break;
        case EntityType::Tornado: {
            // A dying tornado no longer hurts.
            const auto* combat = CombatOf(world_, player);
            // LetTornadoDie clears the handle, so a source that no longer matches it is a tornado
            // playing its dying animation.
            if (combat != nullptr && combat->Tornado == event.source) {
                TornadoHit(world_, player, event.source, event.target);
            }
            break;
        }
        default:
            break;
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

// The combo starts over with every change of weapon, because phase lifetimes differ by weapon and
// the timers of a half-played phase would mean nothing for the new one.
void Equip(PlayerCombatComponent& combat, int weapon) {
    RestartCombo(combat);
    combat.Weapon = weapon;
}

}  // namespace

bool CombatSystem::OnSwitchWeapon(SwitchWeaponEvent event) {
    if (auto* combat = CombatOf(world_, event.entity)) {
        // Steps through the three weapons in a circle: 0, 1, 2, and from 2 back to (2 + 1) % 3 =
        // 0.
        Equip(*combat, (combat->Weapon + 1) % 3);
    }
    return false;
}

bool CombatSystem::OnPickupWeapon(PickupWeaponEvent event) {
    auto* combat = CombatOf(world_, world_.ecs.GetPlayer());
    // The range test needs the sword to be the lowest weapon kind and the staff the highest; a
    // value outside it is ignored.
    const bool known =
        event.weaponType >= WeaponKind::Sword && event.weaponType <= WeaponKind::Staff;
    // Picking up the weapon already in hand changes nothing, so a running combo is not cut off.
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
        // The event toggles: the same one turns invulnerability on and off again.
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
        combat->AdrenalineDrainTimer = 0.0f;
    }
    return false;
}

bool CombatSystem::OnActivateIceShield(ActivateIceShieldEvent event) {
    StartCast(world_, event.entity, CastSkill::IceShield);
    return false;
}

bool CombatSystem::OnShootTornado(ShootTornadoEvent event) {
    // This only begins the cast. The tornado appears when AdvanceCast reports the skill in a later
    // AdvanceTimers, where SpawnTornado is called.
    StartCast(world_, event.entity, CastSkill::FireTornado);
    return false;
}

// A hit bursts the explosive arrow at once; its entity goes at the end of
// the step.
bool CombatSystem::OnExplosion(ExplosionEvent event) {
    auto* combat = CombatOf(world_, event.entity);
    if (combat == nullptr || !IsLive(world_, combat->ExplosiveArrow)) {
        return false;
    }
    const Entity arrow = combat->ExplosiveArrow;
    for (const Entity enemy : EnemiesInBlast(world_, arrow)) {
        // The result is dropped on purpose of the flow here: a burst by a hit adds nothing to the
        // meter in this handler, unlike DetonateExplosiveArrow.
        BlastEnemy(world_, *combat, arrow, enemy);
    }
    // With the flag down AdvanceExplosiveArrow cannot set the arrow off a second time. The handle
    // stays set, and that is how OnRemoveArrow finds the arrow to destroy.
    combat->ExplosiveArrowActive = false;
    return false;
}

bool CombatSystem::OnRemoveArrow(RemoveArrowEvent event) {
    auto* combat = CombatOf(world_, event.entity);
    if (combat == nullptr) {
        return false;
    }
    DestroyPendingProjectiles(world_, *combat);
    // Inactive but with a handle means that the arrow has burst. The handle is cleared even if the
    // entity is already gone, so the next call finds nothing to do.
    if (!combat->ExplosiveArrowActive && combat->ExplosiveArrow != kNoEntity) {
        if (IsLive(world_, combat->ExplosiveArrow)) {
            DestroyGameEntity(world_, combat->ExplosiveArrow);
        }
        combat->ExplosiveArrow = kNoEntity;
    }
    if (!combat->TornadoActive && combat->Tornado != kNoEntity) {
        LetTornadoDie(world_, *combat);
    }
    return false;
}

bool CombatSystem::OnBreakWall(BreakWallEvent event) {
    auto* combat = CombatOf(world_, event.entity);
    if (combat == nullptr) {
        return false;
    }
    // The list is taken out of the component before any wall is broken, so the walls touched so
    // far are dealt with once and new touches start an empty list.
    const std::vector<Entity> walls = std::move(combat->TouchedBreakableWalls);
    combat->TouchedBreakableWalls.clear();
    for (const Entity wall : walls) {
        if (IsLive(world_, wall)) {
            BreakWall(world_, wall);
        }
    }
    return false;
}

// The shield's last hit bursts it: every enemy around is hurt and frozen.
bool CombatSystem::OnBreakIceShield(breakIceShieldEvent event) {
    auto* combat = CombatOf(world_, event.entity);
    if (combat == nullptr) {
        return false;
    }
    const Entity player = event.entity;
    for (const Entity enemy : EnemiesInBlast(world_, player)) {
        // Set inside the loop, so the camera shakes only if the burst reaches at least one enemy.
        combat->CameraShakeTimer = kShakeTime;
        // The blast is dealt while the argument is worked out, and its result picks the gain: 5
        // for a kill, 2 otherwise.
        GainMeter(*combat, BlastEnemy(world_, *combat, player, enemy) ? 5.0f : 2.0f);
        HurtEnemy(world_.ecs, enemy);
        Publish(SetEnemyDebuffEvent{DebuffKind::Freeze, enemy});
    }
    // The shield ends here even when no enemy was near enough to be hit.
    combat->IceShieldHits = 0;
    combat->IceShieldActive = false;
    return false;
}

}  // namespace kelvane
