#pragma once

#include "ecs/System.h"
#include "events/Events.h"

namespace kelvane {

class RenderSystem : public System {
public:
    void Update() override;
    bool OnSwitchTexture(SwitchTexture event);
    bool OnSwitchLayer(SwitchLayer event);
    bool OnSwitchColour(SwitchColour event);
    bool OnChangeTextureUV(ChangeTextureUV event);
    bool OnChangeInvisibility(ChangeInvisibility event);
};

}  // namespace kelvane
