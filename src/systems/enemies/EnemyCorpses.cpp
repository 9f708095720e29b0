/*
 * Decides when a dead enemy may go and takes it out of the world. A corpse counts as finished once
 * its death animation has ended; removal then rolls for a drop, destroys the entity and clears it
 * from the world's type map and entity list.
 */
#include "systems/enemies/EnemyCorpses.h"

#include <algorithm>
#include <set>
#include <string>

#include "ecs/ComponentLookup.h"
#include "ecs/components/AnimationComponent.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/InteractableComponent.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "systems/combat/CombatSound.h"
#include "world/World.h"

namespace kelvane {
namespace {

// Must match the names that EnemyCombatSystem::Die puts together.
const std::set<std::string>& DeathAnimations() {
    static const std::set<std::string> names = {
        "DeathLeft",        "DeathRight",        "RangedDeathLeft",    "RangedDeathRight",
        "SuicideDeathLeft", "SuicideDeathRight", "SuicideExplodeLeft", "SuicideExplodeRight"};
    return names;
}

void MaybeDrop(World& world, Entity enemy) {
    // The remainder runs from 0 to 9, and only 0, 1 and 2 drop something.
    if (world.random.Next() % 10 >= 3) {
        return;
    }
    // The default drop is a health potion of value 5; an enemy with its own InteractableComponent
    // overrides kind, weapon and value.
    SpawnInteractableEvent drop{InteractableKind::HealthPotion, WeaponKind::Sword, 5, {0.0f, 0.0f}};
    if (const auto* own = FindComponent<InteractableComponent>(world.ecs, enemy)) {
        drop.interactableType = own->InteractableType;
        drop.weaponType = own->WeaponType;
        drop.value = own->Health;
    }
    if (const auto* collider = FindComponent<ColliderComponent>(world.ecs, enemy)) {
        drop.position = collider->Box.Pivot;
    }
    Publish(drop);
    PlayCombatSound(world, "Assets/SFX/Mob Maybe/MobDie.wav");
}

// The editor's selection may not point past the shortened list.
void ClampSelection(World& world) {
    // The empty check matters because size() - 1 would wrap round on an unsigned zero.
    if (!world.gameEntities.empty() && world.selectedGameEntity >= world.gameEntities.size()) {
        world.selectedGameEntity = world.gameEntities.size() - 1;
    }
}

}  // namespace

bool IsFinishedCorpse(World& world, Entity enemy) {
    const auto* animation = FindComponent<AnimationComponent>(world.ecs, enemy);
    return animation != nullptr && EntityStateOf(world.ecs, enemy) == EntityState::Death &&
           animation->Ended && DeathAnimations().count(animation->AnimationState) > 0;
}

void RemoveCorpses(World& world, const std::vector<Entity>& corpses) {
    for (const Entity enemy : corpses) {
        // The range is tested before the id is used for a lookup.
        if (enemy >= MAX_ENTITIES || !world.ecs.IsAlive(enemy)) {
            continue;
        }
        // Has to precede DestroyEntity, as the drop reads the enemy's components.
        MaybeDrop(world, enemy);
        world.ecs.DestroyEntity(enemy);
        world.entityTypes.erase(enemy);
        auto& listed = world.gameEntities;
        listed.erase(std::remove(listed.begin(), listed.end(), enemy), listed.end());
    }
    ClampSelection(world);
}

}  // namespace kelvane
