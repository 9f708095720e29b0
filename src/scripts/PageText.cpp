/*
 * Finds overlay entities by name and changes their text or frame. Both setters search again at
 * each call, so no entity id is kept between updates.
 */
#include "scripts/PageText.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/EntityComponent.h"
#include "ecs/components/TransformComponent.h"
#include "scripts/ScriptHelpers.h"
#include "world/World.h"

namespace kelvane {

Entity FindOverlayEntity(World& world, std::string_view name) {
    // Names should be unique within the overlay: the search stops at the first match, and entities
    // without an identity record are passed over.
    for (const Entity entity : world.uiEntities) {
        const auto* identity = FindComponent<EntityComponent>(world.ecs, entity);
        if (identity != nullptr && identity->Name == name) {
            return entity;
        }
    }
    return kNoEntity;
}

void SetOverlayText(World& world, std::string_view name, const std::string& text) {
    if (const Entity entity = FindOverlayEntity(world, name); entity != kNoEntity) {
        SetText(world, entity, text);
    }
}

void PlaceOverlayFrame(World& world, std::string_view name, float y, float height) {
    const Entity entity = FindOverlayEntity(world, name);
    if (auto* transform = FindComponent<TransformComponent>(world.ecs, entity)) {
        // The frame's x and width stay as the page set them.
        transform->Position.y = y;
        transform->Scale.y = height;
    }
}

}  // namespace kelvane
