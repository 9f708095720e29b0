#pragma once

#include "ecs/System.h"
#include "events/Events.h"
#include "graphics/DrawLists.h"

namespace kelvane {

// Sorts the scene's drawable entities into passes each frame and has the
// engine's renderer draw them; also applies the events that change how an
// entity is drawn.
class RenderSystem : public System {
public:
    void Update() override;
    bool OnSwitchTexture(SwitchTexture event);
    bool OnSwitchLayer(SwitchLayer event);
    bool OnSwitchColour(SwitchColour event);
    bool OnChangeTextureUV(ChangeTextureUV event);
    bool OnChangeInvisibility(ChangeInvisibility event);

    // The editor settings' "Debug Box": outline colliders and attack boxes.
    bool showDebugBoxes = false;

private:
    // Kept between frames so that their storage is reused.
    DrawLists lists_;
};

}  // namespace kelvane
