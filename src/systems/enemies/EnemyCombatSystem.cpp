/*
 * Runs each enemy's fight, one fixed step at a time. Update places the attack geometry, applies
 * debuffs, advances timers, starts attacks, handles deaths and bursts spent shots, in that order
 * for each enemy. An attack begins when the entity state is one of the attack states, and then
 * runs on the timers of EnemyCombatComponent through wind-up, strike and recovery while the AI's
 * chase is switched off. Other code reaches the system through entity states, the component's
 * Health and the event handlers. Shots whose enemy has been removed move to a list held by the
 * system, so that they still age and burst.
 */
#include "systems/enemies/EnemyCombatSystem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ecs/ComponentLookup.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/AnimationComponent.h"
#include "ecs/components/EnemyCombatComponent.h"
#include "ecs/components/RigidBodyComponent.h"
#include "ecs/components/TransformComponent.h"
#include "events/EventBus.h"
#include "systems/combat/AttackPlacement.h"
#include "systems/combat/CombatSound.h"
#include "systems/enemies/EnemyCorpses.h"
#include "systems/enemies/EnemyDebuffs.h"
#include "systems/enemies/EnemyProjectiles.h"
#include "systems/enemies/EnemyStrikes.h"
#include "world/BoundingBoxOps.h"
#include "world/World.h"

namespace kelvane {
namespace {

// How long VfxPlaying stays set after a strike, in the unit of the clock's fixedDeltaTime.
constexpr float kVfxTime = 0.3f;
constexpr float kStrikeShake = 10.0f;

// Every kind but Melee and Ranged gets "Suicide". The prefix starts the animation names, so a
// change here must also be made in the death names listed in EnemyCorpses.cpp.
const char* KindPrefix(int kind) {
    return kind == EnemyKind::Melee ? "" : kind == EnemyKind::Ranged ? "Ranged" : "Suicide";
}

// Stops at exactly zero: 0.01 less a step of 0.02 gives 0, not -0.01. StartAttack relies on this
// when it compares SpawnTimer with 0.0f.
void CountDown(float& timer, float dt) {
    timer = std::max(timer - dt, 0.0f);
}

void SetChase(EcsCore& ecs, Entity enemy, bool chase) {
    if (auto* ai = FindComponent<AIComponent>(ecs, enemy)) {
        ai->CanMove = chase;
    }
}

// Runs before the timers in each step, so a strike in that step uses the enemy's current position.
void PlaceAttackGeometry(EcsCore& ecs, Entity enemy, EnemyCombatComponent& combat) {
    const glm::vec2 p = ecs.GetComponent<TransformComponent>(enemy).Position;
    if (!combat.AttackBox.BoundingBoxSetup) {
        SetUpSquare(combat.AttackBox, p);
    }
    if (combat.EnemyType != EnemyKind::Melee) {
        const auto* entity = FindComponent<EntityComponent>(ecs, enemy);
        const int facing = entity != nullptr ? FacingState(*entity) : EntityState::Idle;
        const glm::vec2 o = combat.ShotpointOffset;
        // The offset's x is mirrored by facing, its y is not. At (100, 50) with offset (20, 5),
        // the shot point is (80, 55) facing left and (120, 55) facing right. Any other facing
        // leaves the previous shot point in place.
        if (facing == EntityState::MoveLeft || facing == EntityState::AttackLeft) {
            combat.Shotpoint = {p.x - o.x, p.y + o.y};
        } else if (facing == EntityState::MoveRight || facing == EntityState::AttackRight) {
            combat.Shotpoint = {p.x + o.x, p.y + o.y};
        }
        return;
    }
    // The melee box is not mirrored by facing.
    combat.AttackBox.Pivot = p + combat.TransformOffset;
    combat.AttackBox.BBScale = combat.ColliderScale;
    combat.AttackBox.BBRotation = combat.CollideRotation;
    // Both calls are given only the box, so its pivot, scale and rotation have to be set first.
    PlaceBox(combat.AttackBox);
    RotateBox(combat.AttackBox);
}

}  // namespace

void EnemyCombatSystem::Update() {
    const float dt = world_.clock.fixedDeltaTime;
    // The loop walks a copy, so a change to the entity set during a step cannot upset the
    // iteration. The Contains check below then passes over an enemy that has left the set
    // meanwhile.
    const std::vector<Entity> enemies(entities.begin(), entities.end());
    for (const Entity enemy : enemies) {
        const int state = EntityStateOf(world_.ecs, enemy);
        auto* combat = FindComponent<EnemyCombatComponent>(world_.ecs, enemy);
        if (!entities.Contains(enemy) || combat == nullptr || state == EntityState::Death ||
            state == EntityState::Inactive || !world_.ecs.HasComponent<TransformComponent>(enemy)) {
            continue;
        }
        PlaceAttackGeometry(world_.ecs, enemy, *combat);
        // Burn damage lands here, before Die, so an enemy that burns to zero health dies in the
        // same step.
        ApplyDebuffs(world_.ecs, enemy, *combat);
        AdvanceTimers(enemy, *combat, dt);
        StartAttack(enemy, *combat);
        Die(enemy, *combat);
        // Comes after AdvanceTimers, which queues the shots that have run out of time.
        BurstPendingProjectiles(world_, *combat);
    }
    // Runs before new orphans are added below, so a shot is first aged as an orphan in the next
    // step.
    AgeOrphans(world_, orphans_, dt);
    std::vector<Entity> corpses;
    for (const Entity enemy : entities) {
        if (IsFinishedCorpse(world_, enemy)) {
            corpses.push_back(enemy);
            // Their shots outlive them and burst when their time is up.
            auto& shots = world_.ecs.GetComponent<EnemyCombatComponent>(enemy).Projectiles;
            // Copied before RemoveCorpses, which destroys the entity that holds the list.
            orphans_.insert(orphans_.end(), shots.begin(), shots.end());
        }
    }
    // Kept out of the loop above, because destroying entities while walking their set could
    // invalidate the iteration.
    RemoveCorpses(world_, corpses);
}

void EnemyCombatSystem::AdvanceTimers(Entity enemy, EnemyCombatComponent& combat, float dt) {
    CountDown(combat.SpawnTimer, dt);
    CountDown(combat.ContactTimer, dt);
    if (combat.VfxPlaying) {
        CountDown(combat.VfxTimer, dt);
        combat.VfxPlaying = combat.VfxTimer > 0.0f;
    }
    // A hurt enemy's attack pauses and keeps its timers. Hurt is counted down only after this
    // test, so the attack goes on in the step after the one that clears it.
    if (combat.Attacking && !combat.Hurt) {
        AdvanceAttack(enemy, combat, dt);
    }
    if (combat.Hurt) {
        CountDown(combat.HurtTimer, dt);
        combat.Hurt = combat.HurtTimer > 0.0f;
    }
    AgeEnemyProjectiles(combat, dt);
    AdvanceDebuffs(world_.ecs, enemy, combat, dt);
    // The shake is requested again in each step until the timer runs out; shakeCamera may be
    // unset.
    if (combat.CameraShakeTimer > 0.0f) {
        if (world_.shakeCamera) {
            world_.shakeCamera(kStrikeShake, kStrikeShake);
        }
        combat.CameraShakeTimer -= dt;
    } else {
        combat.CameraShakeTimer = 0.0f;
    }
}

// Wind-up, strike, recovery; after the recovery the AI chases again.
void EnemyCombatSystem::AdvanceAttack(Entity enemy, EnemyCombatComponent& combat, float dt) {
    if (combat.Recovering) {
        // Recovery returns early, so the wind-up timer stands still until the next attack.
        if (combat.RecoverTimer < combat.RecoverLifetime) {
            combat.RecoverTimer += dt;
        }
        if (combat.RecoverTimer >= combat.RecoverLifetime) {
            combat.Attacking = false;
            combat.Recovering = false;
            combat.RecoverTimer = 0.0f;
            SetChase(world_.ecs, enemy, true);
            Publish(ChangeEntityStateEvent{enemy, EntityState::Idle});
            auto* body = FindComponent<RigidBodyComponent>(world_.ecs, enemy);
            if (combat.EnemyType == EnemyKind::Other && body != nullptr) {
                // Undoes the factor of 4 that StartAttack put on for the charge. The two must stay
                // matched, or the speed limit would drift with each attack.
                body->MaxVelocity /= 4.0f;
            }
        }
        return;
    }
    // With a DelayLifetime of 0.5 and steps of 0.25, the strike comes in the second step. A
    // lifetime of 0 strikes in the first.
    if (combat.DelayTimer < combat.DelayLifetime) {
        combat.DelayTimer += dt;
    }
    if (combat.DelayTimer >= combat.DelayLifetime) {
        // Reset now, so that the next attack winds up from zero.
        combat.DelayTimer = 0.0f;
        Strike(world_, enemy, combat);
        combat.Recovering = true;
        combat.VfxPlaying = true;
        combat.VfxTimer = kVfxTime;
    }
}

void EnemyCombatSystem::StartAttack(Entity enemy, EnemyCombatComponent& combat) {
    const int state = EntityStateOf(world_.ecs, enemy);
    // The range test needs the attack states to be numbered without a gap from AttackLeft to
    // AttackDown. An enemy that is already attacking, hurt or still spawning does not start an
    // attack.
    if (state < EntityState::AttackLeft || state > EntityState::AttackDown || combat.Attacking ||
        combat.Hurt || combat.SpawnTimer != 0.0f) {
        return;
    }
    // Attacks up or down start too, but leave the animation as it is.
    if (state == EntityState::AttackLeft || state == EntityState::AttackRight) {
        const char* side = state == EntityState::AttackLeft ? "AttackLeft" : "AttackRight";
        Publish(AnimationChange{enemy, std::string(KindPrefix(combat.EnemyType)) + side});
    }
    combat.Attacking = true;
    SetChase(world_.ecs, enemy, false);
    if (auto* body = FindComponent<RigidBodyComponent>(world_.ecs, enemy)) {
        // Drops the leftover steering force. This has to come before ChargeAtPlayer, whose force
        // would otherwise be wiped.
        body->Force = {0.0f, 0.0f};
        if (combat.EnemyType == EnemyKind::Other) {
            body->MaxVelocity *= 4.0f;
            ChargeAtPlayer(world_, enemy);
        }
    }
}

void EnemyCombatSystem::Die(Entity enemy, EnemyCombatComponent& combat) {
    // The Death state keeps the death from being started a second time; Update skips such enemies
    // as well.
    if (combat.Health > 0 || EntityStateOf(world_.ecs, enemy) == EntityState::Death) {
        return;
    }
    if (auto* body = FindComponent<RigidBodyComponent>(world_.ecs, enemy)) {
        body->Force = {0.0f, 0.0f};
    }
    Publish(ChangeEntityStateEvent{enemy, EntityState::Death});
    auto* animation = FindComponent<AnimationComponent>(world_.ecs, enemy);
    if (animation == nullptr) {
        return;
    }
    animation->PlayOnce = true;
    const int before = world_.ecs.GetComponent<EntityComponent>(enemy).PreviousState;
    // Only a previous state of moving or attacking left gives the left animation; up, down and
    // idle fall to the right.
    const bool left = before == EntityState::MoveLeft || before == EntityState::AttackLeft;
    // A ranged enemy gets "RangedDeathLeft", for instance, and a suicide enemy that blew up
    // "SuicideExplodeRight". IsFinishedCorpse knows these names, and a corpse with another name
    // would not be removed.
    const char* how = combat.EnemyType == EnemyKind::Other && combat.Exploded ? "Explode" : "Death";
    Publish(AnimationChange{
        enemy, std::string(KindPrefix(combat.EnemyType)) + how + (left ? "Left" : "Right")});
}

bool EnemyCombatSystem::OnEnemyDamage(EnemyDamageEvent event) {
    DamagePlayer(world_, event.source, event.target);
    return false;
}

// Only empties the health. Die does the rest in Update, so these enemies go through the usual
// death animation and may drop an item.
bool EnemyCombatSystem::OnSelfDestructEnemies(SelfDestructEnemiesEvent) {
    for (const Entity enemy : entities) {
        if (auto* combat = FindComponent<EnemyCombatComponent>(world_.ecs, enemy)) {
            combat->Health = 0;
        }
    }
    return false;
}

bool EnemyCombatSystem::OnSetEnemyDebuff(SetEnemyDebuffEvent event) {
    SetDebuff(world_.ecs, event.entity, event.debuffKind);
    return false;
}

bool EnemyCombatSystem::OnCleanseEnemyDebuff(CleanseEnemyDebuffEvent event) {
    CleanseDebuff(world_.ecs, event.entity, event.debuffKind);
    return false;
}

}  // namespace kelvane
