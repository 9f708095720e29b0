#include "systems/RenderSystem.h"

#include "ecs/components/RenderComponent.h"
#include "ecs/components/TextureComponent.h"
#include "systems/ComponentLookup.h"

namespace kelvane {
void RenderSystem::Update() {}

bool RenderSystem::OnSwitchTexture(SwitchTexture event) {
    if (auto* texture = FindComponent<TextureComponent>(event.entity)) {
        texture->TexturePath = event.texturePath;
    }
    return false;
}

bool RenderSystem::OnSwitchLayer(SwitchLayer event) {
    if (auto* render = FindComponent<RenderComponent>(event.entity)) {
        render->Layer = event.layer;
    }
    return false;
}

bool RenderSystem::OnSwitchColour(SwitchColour event) {
    if (auto* render = FindComponent<RenderComponent>(event.entity)) {
        render->Colour = event.colourName;
    }
    return false;
}

bool RenderSystem::OnChangeTextureUV(ChangeTextureUV event) {
    if (auto* render = FindComponent<RenderComponent>(event.entity)) {
        render->Point1 = event.uvMin;
        render->Point2 = event.uvMax;
    }
    return false;
}

bool RenderSystem::OnChangeInvisibility(ChangeInvisibility event) {
    if (auto* render = FindComponent<RenderComponent>(event.entity)) {
        render->Invisible = event.invisible;
    }
    return false;
}

}  // namespace kelvane
