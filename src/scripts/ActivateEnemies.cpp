/*
 * While the player overlaps the trigger, each update gathers the enemies among the trigger's
 * contacts and wakes those still inactive. Update sets no later stage, so an enemy that comes into
 * contact during the player's stay is woken too.
 */
#include "scripts/ActivateEnemies.h"

#include <vector>

#include "ecs/ComponentLookup.h"
#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "scripts/ScriptHelpers.h"
#include "world/World.h"

namespace kelvane {
namespace {

const char* SpawnAnimation(int enemyKind) {
    switch (enemyKind) {
        case EnemyKind::Melee:
            return "Spawn";
        case EnemyKind::Ranged:
            return "RangedSpawn";
        default:
            return "SuicideSpawn";
    }
}

}  // namespace

// Nothing to prepare; without moving on, the trigger would never be updated.
void ActivateEnemiesScript::Init(Entity entity) {
    SetStage(context_.world, entity, ScriptStage::Running);
}

void ActivateEnemiesScript::Update(Entity entity) {
    World& world = context_.world;
    if (!PlayerOverlaps(world, entity)) {
        return;
    }
    // The animation change may reach other systems; wake from a copy.
    const auto& contacts = world.ecs.GetComponent<ColliderComponent>(entity).Contacts;
    std::vector<Entity> enemies;
    // Contacts are keyed by entity type, so this range holds just the enemies.
    const auto [first, last] = contacts.equal_range(EntityType::Enemy);
    for (auto it = first; it != last; ++it) {
        enemies.push_back(it->second);
    }
    for (const Entity enemy : enemies) {
        Wake(enemy);
    }
}

void ActivateEnemiesScript::Wake(Entity enemy) {
    World& world = context_.world;
    if (!IsLiveEntity(world, enemy)) {
        return;
    }
    auto* identity = FindComponent<EntityComponent>(world.ecs, enemy);
    auto* combat = FindComponent<EnemyCombatComponent>(world.ecs, enemy);
    // The state check keeps repeated updates from restarting the spawn: a woken enemy is Idle, no
    // longer Inactive, and is passed over next time.
    if (identity == nullptr || combat == nullptr ||
        identity->CurrentState != EntityState::Inactive) {
        return;
    }
    // State and timer are set before the event goes out, so whoever handles it finds the enemy
    // already awake.
    identity->CurrentState = EntityState::Idle;
    combat->SpawnTimer = kSpawnTime;
    Publish(AnimationChange{enemy, SpawnAnimation(combat->EnemyType)});
}

}  // namespace kelvane
