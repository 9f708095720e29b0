/*
 * Sets the animation, visibility or state of enemies and of the effects attached to them, from the
 * enemy's combat data and current state. The effect scripts look their parent up again on every
 * update and keep no pointer to it, since it can vanish between updates. ChangeEnemyAnimationState
 * works on the entity it is attached to and plays its idle and walking animations. Each Init moves
 * its script to Running, and nothing here takes it out of that stage.
 */
#include "scripts/EnemyEffects.h"

#include <string>

#include "ecs/components/AnimationComponent.h"
#include "ecs/components/EnemyCombatComponent.h"
#include "ecs/components/EntityComponent.h"
#include "ecs/components/Enums.h"
#include "ecs/components/ParentChildComponent.h"
#include "ecs/components/RenderComponent.h"

namespace kelvane {
namespace {

// Gives kNoEntity without a parent link. A link can also outlast its parent, so callers must test
// the component they then look up, not the returned entity.
Entity ParentOf(World& world, Entity entity) {
    const auto* link = FindComponent<ParentChildComponent>(world.ecs, entity);
    return link != nullptr ? link->Parent : kNoEntity;
}

// The result goes in front of an animation name, so "Ranged" and "MoveLeft" make "RangedMoveLeft".
// Kinds without a case use the bare name.
const char* KindPrefix(int enemyType) {
    switch (enemyType) {
        case EnemyKind::Ranged:
            return "Ranged";
        case EnemyKind::Other:
            return "Suicide";
        default:
            return "";
    }
}

}  // namespace

void HideEffect(World& world, Entity entity) {
    // The animation comes first: an entity with both components gets only Blank set, and its
    // render component is left alone.
    if (auto* animation = FindComponent<AnimationComponent>(world.ecs, entity)) {
        animation->Blank = true;
    } else if (auto* render = FindComponent<RenderComponent>(world.ecs, entity)) {
        render->Invisible = true;
    }
}

void EnemyVFXscript::Init(Entity entity) {
    SetStage(entity, ScriptStage::Running);
}

void EnemyVFXscript::Update(Entity entity) {
    World& world = TheWorld();
    const Entity parent = ParentOf(world, entity);
    const auto* enemy = Find<EnemyCombatComponent>(parent);
    auto* animation = Find<AnimationComponent>(entity);
    if (enemy == nullptr || animation == nullptr) {
        HideEffect(world, entity);
        return;
    }
    if (enemy->Hurt && EntityStateOf(world.ecs, parent) != EntityState::Death) {
        PlayAnimation(entity, "EnemyHitImpact");
        animation->Blank = false;
    } else {
        animation->Blank = true;
    }
    // Comes last so that an ended animation is blanked even while the enemy is still hurt.
    if (animation->Ended) {
        animation->Blank = true;
    }
}

void EnemyHitDetectionscript::Init(Entity entity) {
    SetStage(entity, ScriptStage::Running);
}

void EnemyHitDetectionscript::Update(Entity entity) {
    World& world = TheWorld();
    const Entity parent = ParentOf(world, entity);
    const auto* enemy = Find<EnemyCombatComponent>(parent);
    auto* animation = Find<AnimationComponent>(entity);
    if (enemy == nullptr || animation == nullptr) {
        HideEffect(world, entity);
        return;
    }
    const bool dying = EntityStateOf(world.ecs, parent) == EntityState::Death;
    if (enemy->VfxPlaying && !dying) {
        animation->Stopped = false;
        animation->PlayOnce = true;
        PlayAnimation(entity, "EnemyHitDetection");
        animation->Blank = false;
    }
    // Overrules the block above, so a flash with no time left stays blank. If VfxPlaying has
    // cleared but VfxTimer is still at 0.1, neither block touches Blank and a visible flash stays
    // up.
    if (dying || enemy->VfxTimer <= 0.0f) {
        animation->Blank = true;
    }
}

void ShadowScript::Init(Entity entity) {
    SetStage(entity, ScriptStage::Running);
}

void ShadowScript::Update(Entity entity) {
    World& world = TheWorld();
    const auto* owner = Find<EntityComponent>(ParentOf(world, entity));
    auto* shadow = Find<EntityComponent>(entity);
    if (owner == nullptr) {
        HideEffect(world, entity);
        return;
    }
    // While the owner is dying the shadow keeps its last state; once the owner is gone, the branch
    // above hides it.
    if (shadow == nullptr || owner->CurrentState == EntityState::Death) {
        return;
    }
    shadow->CurrentState =
        owner->CurrentState == EntityState::Inactive ? EntityState::Inactive : EntityState::Idle;
}

void ChangeEnemyAnimationState::Init(Entity entity) {
    SetStage(entity, ScriptStage::Running);
}

void ChangeEnemyAnimationState::Update(Entity entity) {
    const auto* identity = Find<EntityComponent>(entity);
    if (identity == nullptr || identity->CurrentState == EntityState::Inactive) {
        return;
    }
    // Stays empty for an entity without enemy combat data, which then plays the names without a
    // prefix.
    std::string prefix;
    if (const auto* enemy = Find<EnemyCombatComponent>(entity)) {
        // Hurt and attacking enemies play what their combat chose.
        if (enemy->Hurt || enemy->Attacking || enemy->DelayTimer > 0.0f) {
            return;
        }
        prefix = KindPrefix(enemy->EnemyType);
    }
    switch (identity->CurrentState) {
        case EntityState::Idle: {
            // Idle has no side of its own, so it is taken from the state before. A ranged enemy
            // that stops after MoveRight plays "RangedIdleRight"; a previous state other than the
            // two tested here faces left.
            const bool facingRight = identity->PreviousState == EntityState::MoveRight ||
                                     identity->PreviousState == EntityState::AttackRight;
            PlayAnimation(entity, prefix + (facingRight ? "IdleRight" : "IdleLeft"));
            break;
        }
        case EntityState::MoveLeft:
            PlayAnimation(entity, prefix + "MoveLeft");
            break;
        case EntityState::MoveRight:
            PlayAnimation(entity, prefix + "MoveRight");
            break;
        // In other states, such as Death, the current animation is left as it is.
        default:
            break;
    }
}

}  // namespace kelvane
