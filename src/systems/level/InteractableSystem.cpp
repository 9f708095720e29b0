/*
 * Turns pick-up events into effects on the player and spawn events into item bodies. The amount
 * and kind given at spawning are stored in the item's component and read back when it is
 * collected. A collected item is destroyed only after its effect was applied or published; the
 * early returns leave it lying in the level. Both handlers return false whatever happened.
 */
#include "systems/level/InteractableSystem.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/InteractableComponent.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "events/EventBus.h"
#include "systems/combat/SpawnedBody.h"
#include "systems/presentation/AudioSystem.h"
#include "world/EntityFactory.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr float kPotionGlow = 1.1f;
constexpr float kPotionVolume = 0.2f;

// Both potions are drawn alike.
std::string TextureOfPickUp(int kind, int weapon) {
    // Tests for the weapon kind alone, so an unknown kind also gets the potion picture.
    if (kind != InteractableKind::Weapon) {
        return "Assets\\Textures\\Potion_Health.png";
    }
    switch (weapon) {
        case WeaponKind::Sword:
            return "Assets\\Textures\\Sword_V3.png";
        case WeaponKind::Bow:
            return "Assets\\Textures\\Bow_V3.png";
        case WeaponKind::Staff:
            return "Assets\\Textures\\Staff_V3.png";
        default:
            return "WHITE";
    }
}

void PlayPotionSound(World& world) {
    // Without an audio system the potion still works, just silently.
    if (const auto audio = world.ecs.GetSystem<AudioSystem>()) {
        audio->PlaySound("Assets/SFX/Consumable Item/UsePot.wav", kPotionVolume, false);
    }
}

}  // namespace

// Pick-ups only act when collected or dropped.
void InteractableSystem::Update() {}

// Whoever touched the item, its effect goes to the player. Neither potion is
// capped here: the combat update clamps health in its next step, and the
// meter stays above its maximum until the next gain.
bool InteractableSystem::OnPickupItem(PickupItemEvent event) {
    const auto* item = FindComponent<InteractableComponent>(world_.ecs, event.item);
    if (!IsLive(world_, event.item) || item == nullptr) {
        return false;
    }
    const Entity player = world_.ecs.GetPlayer();
    // A missing player is not an error yet: a weapon is announced without one, and only the
    // potions need the combat component.
    auto* combat =
        IsLive(world_, player) ? FindComponent<PlayerCombatComponent>(world_.ecs, player) : nullptr;
    switch (item->InteractableType) {
        case InteractableKind::Weapon:
            // The event carries its own copy of the weapon type, and nothing after this reads the
            // item's component again, only the id from the event.
            Publish(PickupWeaponEvent{item->WeaponType});
            break;
        case InteractableKind::HealthPotion:
            if (combat == nullptr) {
                return false;
            }
            combat->PotionTimer = kPotionGlow;
            combat->Health += item->Health;
            PlayPotionSound(world_);
            break;
        case InteractableKind::AdrenalinePotion:
            if (combat == nullptr) {
                return false;
            }
            // The component's Health field holds the amount for either potion, so here it feeds
            // the meter: a value of 25 adds 25.0 to Adrenaline.
            combat->Adrenaline += static_cast<float>(item->Health);
            PlayPotionSound(world_);
            break;
        default:
            return false;
    }
    DestroyGameEntity(world_, event.item);
    return false;
}

bool InteractableSystem::OnSpawnInteractable(SpawnInteractableEvent event) {
    // The collider is 30 units wider and taller than the drawn item, so a touch counts slightly
    // before the pictures meet.
    const Entity item =
        SpawnBody(world_, {.type = EntityType::Interactable,
                           .position = event.position,
                           .scale = {50.0f, 50.0f},
                           .colliderScale = {80.0f, 80.0f},
                           .texture = TextureOfPickUp(event.interactableType, event.weaponType),
                           .layer = 3,
                           .moves = false});
    world_.ecs.AddComponent(item, InteractableComponent{.InteractableType = event.interactableType,
                                                        .WeaponType = event.weaponType,
                                                        .Health = event.value});
    // Inserted at once, so that partition queries need not wait for the next collision step to add
    // it.
    world_.collisionPartition.Insert(item);
    return false;
}

}  // namespace kelvane
