/*
 * Refreshes the health bars and hands the whole frame to the renderer, while the event handlers
 * edit the components that later frames are drawn from. A handler leaves an entity without the
 * needed component alone, and its change shows at the next update that draws.
 */
#include "systems/presentation/RenderSystem.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/RenderComponent.h"
#include "ecs/components/TextureComponent.h"
#include "ecs/components/TransformComponent.h"
#include "world/World.h"

namespace kelvane {

void RenderSystem::Update() {
    // Runs even with the bars switched off, so that switching them on shows recent hits at once. A
    // step of 0 holds the countdown while nothing is simulated.
    healthBars_.Update(world_, world_.IsSimulating() ? world_.clock.deltaTime : 0.0f);
    // Cleared first, or bars from an earlier frame would stay after the option is turned off.
    frame.healthBars.clear();
    if (world_.options.enemyHealthBars) {
        frame.healthBars = healthBars_.Bars(world_);
    }
    RenderFrame(renderer_, world_.ecs, entities, frame, lists_);
}

bool RenderSystem::OnSwitchTexture(SwitchTexture event) {
    if (auto* texture = FindComponent<TextureComponent>(world_.ecs, event.entity)) {
        texture->TexturePath = event.texturePath;
    }
    return false;
}

bool RenderSystem::OnSwitchLayer(SwitchLayer event) {
    if (auto* render = FindComponent<RenderComponent>(world_.ecs, event.entity)) {
        render->Layer = event.layer;
    }
    return false;
}

bool RenderSystem::OnSwitchColour(SwitchColour event) {
    if (auto* render = FindComponent<RenderComponent>(world_.ecs, event.entity)) {
        render->Colour = event.colourName;
    }
    return false;
}

bool RenderSystem::OnChangeTextureUV(ChangeTextureUV event) {
    if (auto* render = FindComponent<RenderComponent>(world_.ecs, event.entity)) {
        render->Point1 = event.uvMin;
        render->Point2 = event.uvMax;
    }
    return false;
}

bool RenderSystem::OnChangeInvisibility(ChangeInvisibility event) {
    if (auto* render = FindComponent<RenderComponent>(world_.ecs, event.entity)) {
        render->Invisible = event.invisible;
    }
    return false;
}

}  // namespace kelvane
