#pragma once

#include "events/Events.h"
#include "graphics/DrawLists.h"
#include "graphics/RenderFrame.h"
#include "systems/WorldSystem.h"
#include "systems/presentation/EnemyHealthBars.h"

namespace kelvane {

class Renderer;

// Sorts the scene's drawable entities into passes each frame and has the
// engine's renderer draw them; also applies the events that change how an
// entity is drawn.
class RenderSystem : public WorldSystem {
public:
    RenderSystem(World& world, Renderer& renderer) : WorldSystem(world), renderer_(renderer) {}

    void Update() override;
    bool OnSwitchTexture(SwitchTexture event);
    bool OnSwitchLayer(SwitchLayer event);
    bool OnSwitchColour(SwitchColour event);
    bool OnChangeTextureUV(ChangeTextureUV event);
    bool OnChangeInvisibility(ChangeInvisibility event);

    // The editor settings' "Debug Box": outline colliders and attack boxes.
    bool showDebugBoxes = false;
    // What the next frame is drawn with: views, window size and the editor's
    // outlines. The engine sets it before each update.
    RenderFrameSettings frame;

private:
    Renderer& renderer_;
    // Kept between frames so that their storage is reused.
    DrawLists lists_;
    EnemyHealthBars healthBars_;
};

}  // namespace kelvane
